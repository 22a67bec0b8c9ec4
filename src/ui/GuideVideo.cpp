/*
 * Covers the stage in white, loads the intro movie and plays it with a skip button. The movie's
 * end, a click, the Enter key and a failed load all lead to complete(), which sends the event. The
 * owner then calls unload() to let go of the movie.
 */
#include "ui/GuideVideo.h"

#include "base/CustomEvent.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "ui/Global.h"
#include "ui/Symbols.h"

namespace {

constexpr int SKIP_MARGIN = 20;

} // namespace

GuideVideo::GuideVideo()
{
    setName("intro");
    graphics().fillRect({0, 0, Global::WIDTH, Global::HEIGHT}, Qt::white);
    Movie::load(Device::get().installedFile("data/guide_video"), owned([this](const Ref<Clip>& movie) {
                    if (movie)
                        start(movie);
                    else
                        complete();
                }));
}

void GuideVideo::start(const Ref<Clip>& movie)
{
    _movie = movie;
    addChild(movie);
    listen(*movie, Clip::Advanced, [this] {
        if (_movie->isAtEnd())
            complete();
    });

    const auto skip = makeSymbol("SkipBtn");
    skip->setName("skip");
    // Measured from the right edge: a button 100 wide stands at 1280 - 100 - 20 = 1160.
    skip->setPosition(Global::WIDTH - skip->width() - SKIP_MARGIN, SKIP_MARGIN);
    addChild(skip);
    listen(*skip, Pointer::Click, [this] { complete(); });
    // The remote presses the one button there is. The start screen below takes no keys yet.
    listen(Stage::get(), Keyboard::Up, [this](const KeyEvent& e) {
        if (e.keyCode == Key::Enter)
            complete();
    });
}

void GuideVideo::complete()
{
    // First of all, so that the remaining triggers cannot send the event again.
    cancelAll();
    if (_movie)
        _movie->stop();
    dispatch(COMPLETE_EVENT);
}

void GuideVideo::pause()
{
    // There is no movie until loading has succeeded.
    if (_movie)
        _movie->setFrozen(true);
}

void GuideVideo::replay()
{
    if (_movie)
        _movie->setFrozen(false);
}

void GuideVideo::unload()
{
    retire();
    removeChildren();
    _movie.reset();
}
