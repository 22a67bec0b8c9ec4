/*
 * Turns changes of size, activity, focus and looks into events, and moves the running clips of the
 * tree on one shared repeating task. The setters compare with the old value first, so that setting
 * the same value again sends nothing. The timeline task begins in wakeTimelines() and is cancelled
 * on a beat that finds no running clip.
 */
#include "platform/display/Stage.h"

#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

namespace {

void collectRunningClips(const Node& node, std::vector<Ref<Clip>>& clips)
{
    for (const auto& child : node.children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get()); clip && clip->isRunning())
            clips.push_back(clip->ref<Clip>());
        collectRunningClips(*child, clips);
    }
}

} // namespace

Stage::Stage(QSize size)
{
    setName("stage");
    setOnStage(true);
    resize(size);
}

Stage::~Stage()
{
    retire();
    removeChildren();
}

void Stage::resize(QSize size)
{
    constexpr double SWIPE_SHARE_OF_WIDTH = 1.0 / 16;
    if (size.isEmpty() || std::exchange(_size, size) == size)
        return;
    _pointer.setSwipeDistance(size.width() * SWIPE_SHARE_OF_WIDTH);
    invalidate();
    dispatch(Resized);
}

void Stage::setActive(bool active)
{
    if (std::exchange(_isActive, active) != active)
        dispatch(active ? Activate : Deactivate);
}

Ref<TextField> Stage::focus() const
{
    return _focus.lock();
}

void Stage::setFocus(const Ref<TextField>& field)
{
    const auto previous = std::exchange(_focus, field).lock();
    if (previous == field)
        return;
    const Turn turn;
    if (previous)
        previous->focusChanged();
    if (field)
        field->focusChanged();
    dispatch(FocusChanged);
}

void Stage::invalidate()
{
    // Only the first change after markPainted() is announced; later ones find the flag already
    // set.
    if (!std::exchange(_hasChanged, true))
        dispatch(Changed);
}

void Stage::wakeTimelines()
{
    if (!_timelines.isActive())
        _timelines = Clock::get().repeat(Clock::Beat::Timeline, owned([this] { advanceTimelines(); }));
}

void Stage::advanceTimelines()
{
    std::vector<Ref<Clip>> clips;
    collectRunningClips(*this, clips);
    if (clips.empty())
        _timelines.cancel();
    // The list holds references, since advancing one clip may take others off the stage; those are
    // then skipped.
    for (const auto& clip : clips) {
        if (clip->isOnStage())
            clip->advance();
    }
}
