/*
 * Looks up a character's video, lets the base class fetch it and deciphers the bytes before they
 * are opened as a movie. Once the movie is in place, the view joins a list shared by the run,
 * keeps the device awake, pauses the background music and, if asked to, requests the story. The
 * answer brings up an icon, and a tap on it is passed on as an event. The playing flag is kept
 * apart from the movie's real state, so that seek can restore it and stopAll can leave it alone.
 */
#include "ui/video/EncSprite.h"

#include "Decrypt.h"
#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/storage/AppFile.h"
#include "utils/store/DataUtil.h"
#include "utils/web/PostPHP.h"

namespace {

constexpr int TEXT_SIZE = 40;
constexpr int ICON_MARGIN = 40;
/// The fingertip touches the icon's book, and the hand reaches in from the upper left: below and to the right
/// of the icon it would hide the icon's label and run past the edge of the view.
constexpr QPointF HAND_OFFSET(28, 36);
constexpr double HAND_ANGLE = 125;
constexpr auto HAND_TIME = 3s;

/// What the views of one run share.
struct Views {
    std::vector<std::weak_ptr<EncSprite>> _swfArray; ///< Those that have loaded a movie.
    bool tishiStory = false;                         ///< A hand has pointed at a story icon.
};

} // namespace

EncSprite::EncSprite(int w, int h) : MovieView(w, h, {TEXT_SIZE, "网络异常,点击重新加载！"}) {}

bool EncSprite::load(const QString& hz, const Callback<bool>& loadComplete, int ver, bool hasstory)
{
    const auto row = Global::_data->getHzEncInfo(hz);
    if (!row || row->enc.isEmpty())
        return false;
    _hz = hz;
    _hasStory = hasstory;
    return fetch(AppFile::getEncUrl(row->enc, ver), AppFile::getEncFile(row->enc), loadComplete);
}

QByteArray EncSprite::unpack(QByteArray file) const
{
    return Decrypt::movieOf(std::move(file), Global::deployment());
}

void EncSprite::movieShown()
{
    auto& views = perRun<Views>()._swfArray;
    // Views that no longer exist are dropped here, so the list does not grow with each one opened.
    // A view that loads again is listed twice, which merely makes stopAll hold it twice.
    std::erase_if(views, [](const auto& view) { return view.expired(); });
    views.push_back(ref<EncSprite>());

    Global::keepAwake(true);
    _hasPausedMusic = BgSoundPlayer::pause();
    if (_hasStory)
        askForStory();
}

void EncSprite::unload()
{
    // Has to come before the replay below, because the base class stops the background music.
    MovieView::unload();
    _storyRequest.cancel();
    // Taking the flag down at the same time keeps a second unload from starting the music again.
    if (std::exchange(_hasPausedMusic, false))
        BgSoundPlayer::replay();
}

void EncSprite::play()
{
    // Without a movie the flag stays false, and setRunning does nothing.
    _isPlaying = movie() != nullptr;
    setRunning(true);
}

void EncSprite::stop()
{
    _isPlaying = false;
    setRunning(false);
}

void EncSprite::seek(int time)
{
    if (!movie() || time > getTotalTime())
        return;
    // At 24 frames a second, 2500 ms leads to frame 60. The product is formed from a 64-bit value,
    // so a long time does not overflow an int.
    movie()->stopAt(static_cast<int>(qint64{time} * movie()->movie().frameRate() / 1000));
    // stopAt leaves the movie standing, so a video that was playing has to be set going again.
    setRunning(_isPlaying);
}

void EncSprite::stopAll()
{
    for (const auto& known : perRun<Views>()._swfArray) {
        if (const auto view = known.lock())
            view->setRunning(false);
    }
}

int EncSprite::getCurTime() const
{
    return movie() ? qRound(movie()->currentFrame() * 1000.0 / movie()->movie().frameRate()) : 0;
}

int EncSprite::getTotalTime() const
{
    return movie() ? static_cast<int>(qint64{movie()->totalFrames()} * 1000 / movie()->movie().frameRate()) : 0;
}

void EncSprite::askForStory()
{
    const PostPHP::Handler answered = owned([this](const PostPHP& answer) {
        if (answer.isAccepted()) {
            _hzContent = answer.text("origin");
            showStoryIcon();
        }
    });
    // Kept before the request goes out, so that unload can cancel an answer that is still on its
    // way.
    _storyRequest = answered.task();
    make<PostPHP>(answered)->GetOneHanZiDBData(_hz);
}

void EncSprite::showStoryIcon()
{
    _storyIcon = makeSymbol("BackstoryMc");
    _storyIcon->setName("storyIcon");
    _storyIcon->setVisible(!isFull());
    addUI(_storyIcon, _width - _storyIcon->width() - ICON_MARGIN, _height - _storyIcon->height() - ICON_MARGIN);
    listen(*_storyIcon, Pointer::Click, [this] { playStory(); });

    // The order of the tests matters: in full screen the shared flag is not touched, so the run's
    // one hint is left for a later icon.
    if (isFull() || std::exchange(perRun<Views>().tishiStory, true))
        return;
    _hand = makeSymbol("Hand");
    _hand->setName("storyHand");
    _hand->setPointerMode(PointerMode::Ignored);
    _hand->setPosition(_storyIcon->position() + HAND_OFFSET);
    _hand->setRotation(HAND_ANGLE);
    addChild(_hand);
    _hand->after(HAND_TIME, [this] { removeHand(); });
}

void EncSprite::playStory()
{
    removeHand();
    dispatch(PLAYSTORY);
}

void EncSprite::removeHand()
{
    // A tap, the timer and a change of full screen can each get here. The first one takes the
    // hand, and later calls find null.
    if (const auto hand = std::exchange(_hand, nullptr))
        hand->removeFromParent();
}

void EncSprite::fullChanged()
{
    removeHand();
    if (_storyIcon)
        _storyIcon->setVisible(!isFull());
}
