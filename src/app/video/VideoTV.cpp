/*
 * Plays a character's video, or a card's two in turn, with a seek bar and an optional learning
 * path that skips through the video. startVideo() replaces the view and loads; videoLoaded() then
 * sets it playing and starts the updates, which show the time each frame, follow the path and
 * notice the end. Remote keys act by the stop where the ring is, and clicks on the player's
 * buttons are mostly turned into the same keys. isplay says whether the video is to play, even
 * while it is still loading, and pause() keeps its value in backBoo for resume().
 */
#include "app/video/VideoTV.h"

#include "ui/Global.h"
#include "ui/dialog/FontStory.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/LujingSetDlg.h"
#include "ui/video/EncSprite.h"
#include "ui/video/VideoController.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr QRect VIEW(20, 20, 940, 550);
constexpr double VIEW_CORNER = 14;
constexpr QRect CONTROL_BAR(275, 630, 675, 30);
constexpr int VIDEO_VERSION = 1;

constexpr int AT_REST = 1;
constexpr int PRESSED = 2;
constexpr int PATH_OFF = 1;
constexpr int PATH_ON = 2;

/// The key that a button of the player stands for.
Key keyOf(const PointerEvent& e)
{
    const QString& name = e.targetName();
    return name == "replayBtn" ? Key::Enter
           : name == "prevBtn" ? Key::Left
           : name == "nextBtn" ? Key::Right
                               : Key::Other;
}

} // namespace

VideoTV::VideoTV(QStringList swfArr, int num, bool nextBoo) : _swfArr(std::move(swfArr)), _num(num), _nextBoo(nextBoo)
{}

void VideoTV::load()
{
    BaseDialog::load();
    Global::initLujingMode();
    loadSwf("data/swf_ui/video");
}

void VideoTV::unload()
{
    BaseDialog::unload();
    removeView();
}

void VideoTV::finish(EventType<> how)
{
    // The scene ends before the listeners hear of it, so they can open the next one at once.
    endScene();
    dispatch(how);
}

void VideoTV::completeHandler()
{
    BaseDialog::completeHandler();
    _replayBtn = _rootMC->child<Clip>("replayBtn");
    _prevVideoBtn = _rootMC->child<Clip>("prevBtn");
    _nextVideoBtn = _rootMC->child<Clip>("nextBtn");
    _pathBtn = _rootMC->child<Clip>("xb_btn");
    _container = _rootMC->child<Clip>("container");
    _replayBtn->stopAt("stop2");
    addControlBar();

    // After a failed load a click anywhere in the container tries again. Otherwise only a click on
    // the view itself fills the screen, not one on something inside it, such as the story icon.
    listen(*_container, Pointer::Click, [this](const PointerEvent& e) {
        if (_hasFailed) {
            loadVideo();
        } else if (hasMovie() && e.target == _swfSp.get()) {
            setStop(Stop::Screen);
            _swfSp->swfFull();
        }
    });

    // Automatic study begins with the first video, whatever number was asked for.
    startVideo(Global::cardAutoPlay ? 0 : _num);
    if (Global::firstTime("videoGuideShow"))
        make<GuideMcDlg>(GuideMcDlg::Type::Video)->popUpScene(this);
}

void VideoTV::addControlBar()
{
    _videoBar = make<VideoController>(CONTROL_BAR.width(), CONTROL_BAR.height());
    addUI(_videoBar, CONTROL_BAR.x(), CONTROL_BAR.y());

    // Turns a position from 0 to MAX into a time: half of MAX in a video of 60000 gives 30000. The
    // product is formed in qint64 because it can exceed an int.
    const auto timeOf = [this](const CustomEvent& e) {
        return static_cast<int>(qint64{e.info<int>()} * _swfSp->getTotalTime() / SeekBar::MAX);
    };
    SeekBar& bar = _videoBar->seekBar();
    // While the bar is dragged, update() would pull it back to the playing time.
    listen(bar, CustomEvent::UPDATE_PROGRESS_START, [this] { _updates.cancel(); });
    listen(bar, CustomEvent::UPDATE_PROGRESS, [this, timeOf](const CustomEvent& e) { _swfSp->seek(timeOf(e)); });
    listen(bar, CustomEvent::UPDATE_PROGRESS_END, [this, timeOf](const CustomEvent& e) {
        // The path must go on from the new place, or its next step would still be reckoned from
        // the old one.
        _path.moveTo(timeOf(e));
        if (hasMovie())
            startUpdates();
    });
}

bool VideoTV::hasMovie() const
{
    // A view exists from startVideo() on, but its movie only after a successful load.
    return _swfSp && _swfSp->movie();
}

void VideoTV::startVideo(int index)
{
    // Must be read before removeView() drops the view; the new view is then made full again below.
    const bool isswfFull = _swfSp && _swfSp->isFull();
    removeView();

    videoNum = index;
    isplay = !_pause; // A paused player starts it when it resumes.
    // If the player is paused now, resume() reads this and starts the new video, even when the
    // previous one had been stopped by hand.
    backBoo = true;
    // Of two videos, the first shows only the next button and the second only the previous one.
    // keyUp() relies on this visibility.
    _prevVideoBtn->setVisible(_nextBoo && index > 0);
    _nextVideoBtn->setVisible(_nextBoo && index < _swfArr.size() - 1);
    _videoBar->showTime(0, 0);
    if (_stop == Stop::Story)
        _stop = Stop::Path; // This video's icon comes with its story, if at all.

    _swfSp = _container->add<EncSprite>(VIEW.width(), VIEW.height());
    _swfSp->setName("swfSp");
    _swfSp->setPosition(VIEW.topLeft());
    // Moves the ring to the icon too, so it is there when the story closes.
    listen(*_swfSp, EncSprite::PLAYSTORY, [this] {
        setStop(Stop::Story);
        openStory();
    });
    if (isswfFull)
        _swfSp->swfFull();

    _path = LearningPath(_lujingModel.getHzLujing(_swfArr.value(index)));
    // Shows this video's path at once; videoLoaded() repeats it when the total time is known.
    refreshPath();
    loadVideo();
}

void VideoTV::loadVideo()
{
    // Cleared before placeRing(), which otherwise keeps the ring on the video.
    _hasFailed = false;
    placeRing();
    _swfSp->load(_swfArr.value(videoNum), owned([this](bool ok) { videoLoaded(ok); }), VIDEO_VERSION, true);
}

void VideoTV::videoLoaded(bool ok)
{
    _hasFailed = !ok;
    placeRing();
    if (!ok)
        return;
    refreshPath();
    // In path mode the video begins at the path's own start, if it has one.
    if (const auto start = Global::_isLujingMode ? _path.rewind() : std::nullopt)
        _swfSp->seek(*start);
    setPlaying(isplay); // The player may have been paused while the video was on its way.
    startUpdates();
}

void VideoTV::removeView()
{
    // Cancelled first, because update() uses _swfSp without a check.
    _updates.cancel();
    if (const auto view = std::exchange(_swfSp, nullptr)) {
        view->unload();
        view->removeFromParent();
    }
}

void VideoTV::startUpdates()
{
    _updates = everyFrame([this] { update(); });
}

void VideoTV::update()
{
    if (!isplay)
        return;
    _videoBar->showTime(_swfSp->getCurTime(), _swfSp->getTotalTime());
    // At the end the path is no longer asked, since a seek would keep the video from ending.
    if (Global::_isLujingMode && !_swfSp->isAtEnd()) {
        const LearningPath::Step step = _path.step(_swfSp->getCurTime());
        if (step.stop)
            _swfSp->stop();
        else if (step.seek)
            _swfSp->seek(*step.seek);
    }
    // Must stay last: videoEnded() replaces the view or ends the scene.
    if (_swfSp->isAtEnd())
        videoEnded();
}

void VideoTV::videoEnded()
{
    // Only the first of two videos leads on to another; after the second, or without _nextBoo, the
    // player finishes.
    if (_nextBoo && videoNum == 0 && _swfArr.size() > 1)
        startVideo(1);
    else
        finish(COMPLETE_EVENT);
}

void VideoTV::setPlaying(bool play)
{
    isplay = play;
    _replayBtn->stopAt(play ? "stop2" : "play2");
    if (play)
        _swfSp->play();
    else
        _swfSp->stop();
}

void VideoTV::stopAll(bool play)
{
    if (!_swfSp)
        return;
    BgSoundPlayer::stop();
    setPlaying(play);
    // Must follow setPlaying(), which has just chosen the other frame of the button.
    _replayBtn->stopAt(play ? "stop1" : "play1");
}

void VideoTV::pause()
{
    BaseDialog::pause();
    // Taken before stopAll() clears isplay. A second pause() without a resume() between them would
    // store false, and the video would stay stopped.
    backBoo = isplay;
    stopAll(false);
}

void VideoTV::resume()
{
    BaseDialog::resume();
    if (backBoo)
        stopAll(true);
}

void VideoTV::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Back)) {
        // In automatic study the first Back only leaves that mode; the next one closes the player.
        if (!leaveAutoStudy())
            finish(CLOSE_EVENT);
    } else if (_hasFailed && e.released(Key::Enter)) {
        leaveAutoStudy();
        loadVideo();
    } else if (hasMovie()) {
        if (e.isDown())
            keyDown(e.keyCode);
        else
            keyUp(e.keyCode);
    }
}

void VideoTV::keyDown(Key key)
{
    // Only the pressed look; on release setPlaying() brings the resting frame back.
    if (key == Key::Enter && _stop == Stop::Play)
        _replayBtn->stopAt(isplay ? "stop1" : "play1");
    else if (key == Key::Left || key == Key::Right)
        (key == Key::Left ? _prevVideoBtn : _nextVideoBtn)->stopAt(PRESSED);
}

void VideoTV::keyUp(Key key)
{
    if (key == Key::Enter) {
        leaveAutoStudy();
        act();
    } else if (key == Key::Left || key == Key::Right) {
        leaveAutoStudy();
        const auto& button = key == Key::Left ? _prevVideoBtn : _nextVideoBtn;
        button->stopAt(AT_REST);
        // A hidden button means there is no video that way. A card has two, so Left is always
        // index 0 and Right index 1.
        if (button->isVisible())
            startVideo(key == Key::Left ? 0 : 1);
    } else if (key == Key::Up || key == Key::Down) {
        leaveAutoStudy();
        moveStop(key);
    }
}

/// Up leads into the picture: from the bar to the video, and from the switch to the story icon above it.
/// Down leads back into the bar, where it steps from one button to the other.
void VideoTV::moveStop(Key arrow)
{
    const bool isUp = arrow == Key::Up;
    Stop next = _stop;
    // From Path with a story icon, Up goes to Story and then Screen, where it stays; without the
    // icon it goes straight to Screen. Down from Screen leads to Play, then alternates between
    // Path and Play.
    switch (_stop) {
    case Stop::Play:
        next = isUp ? Stop::Screen : Stop::Path;
        break;
    case Stop::Path:
        next = !isUp ? Stop::Play : showsStoryIcon() ? Stop::Story : Stop::Screen;
        break;
    case Stop::Story:
        next = isUp ? Stop::Screen : Stop::Path;
        break;
    case Stop::Screen:
        next = isUp ? Stop::Screen : Stop::Play;
        break;
    }
    // No sound when the ring cannot move.
    if (next == _stop)
        return;
    SoundPlayer::playEffect("select");
    setStop(next);
}

void VideoTV::setStop(Stop stop)
{
    _stop = stop;
    placeRing();
}

void VideoTV::placeRing()
{
    // _stop is kept during a failure, so the ring returns to its old stop when loading starts
    // again.
    if (_hasFailed || _stop == Stop::Screen) {
        // On the frame around the view, which the view leaves when it fills the screen.
        _focusRing->surround(*_container, QRectF(VIEW), VIEW_CORNER);
        return;
    }
    const Ref<Clip>& target = _stop == Stop::Play ? _replayBtn : _stop == Stop::Path ? _pathBtn : _swfSp->storyIcon();
    if (target)
        _focusRing->surround(*target);
    else
        _focusRing->hide();
}

void VideoTV::act()
{
    switch (_stop) {
    case Stop::Play:
        setPlaying(!isplay);
        break;
    case Stop::Path:
        switchPath();
        break;
    case Stop::Story:
        // The icon may have gone since the ring was placed on it.
        if (showsStoryIcon())
            _swfSp->playStory();
        break;
    case Stop::Screen:
        _swfSp->swfFull();
        break;
    }
}

bool VideoTV::showsStoryIcon() const
{
    return _swfSp && _swfSp->storyIcon() && _swfSp->storyIcon()->isVisible();
}

/// True when it was on.
bool VideoTV::leaveAutoStudy()
{
    // Reads and clears the flag in one go, so the message appears once.
    if (!std::exchange(Global::cardAutoPlay, false))
        return false;
    Global::alert(Global::QUITAUTOSTUDY);
    return true;
}

void VideoTV::clickDown(const PointerEvent& e)
{
    // Enter is left out because it acts at the ring, which moves to the play button only in
    // clickUp().
    if (const Key key = keyOf(e); key == Key::Left || key == Key::Right)
        Global::runKeyEvent(key, Keyboard::Down);
}

void VideoTV::clickUp(const PointerEvent& e)
{
    if (keyOf(e) == Key::Enter)
        setStop(Stop::Play); // Enter acts where the ring is.
    if (keyOf(e) != Key::Other) {
        Global::runKeyEvent(keyOf(e), Keyboard::Up);
    } else if (e.targetName() == "xb_btn") {
        setStop(Stop::Path);
        switchPath();
    } else {
        BaseDialog::clickUp(e);
    }
}

void VideoTV::clickOut(const PointerEvent& e)
{
    for (const auto& button : {_prevVideoBtn, _nextVideoBtn}) {
        // A pointer that slides off an arrow sends no key release, so its pressed look is taken
        // back here.
        if (e.target == button.get())
            button->stopAt(AT_REST);
    }
}

void VideoTV::refreshPath()
{
    // Needed after a change of the mode, of its settings or of the video, so that path, bar and
    // switch agree.
    _path.refresh();
    _videoBar->seekBar().setBetweenList(_path.segments(), _swfSp->getTotalTime());
    _pathBtn->stopAt(Global::_isLujingMode ? PATH_ON : PATH_OFF);
}

void VideoTV::switchPath()
{
    // Only switching on needs segments; switching off works with any video.
    if (!Global::_isLujingMode && _path.segments().isEmpty()) {
        Global::alert("此汉字暂无选播数据，期待后续更新！");
        return;
    }
    Global::_isLujingMode = !Global::_isLujingMode;
    // Switching on with nothing chosen yet takes a default choice, which is saved with the switch.
    if (Global::_isLujingMode && Global::_lujingMode.isEmpty())
        Global::_lujingMode = LujingSetDlg::_MODE1_ARRAY;
    Global::saveLujingMode();
    refreshPath();
    if (Global::_isLujingMode)
        openPathDialog();
    else
        Global::alert("已关闭选播模式");
}

void VideoTV::openPathDialog()
{
    const auto dialog = make<LujingSetDlg>(_swfSp->getTotalTime(), _path.segments());
    listen(*dialog, CustomEvent::LUJINGMODE_SET, [this] { refreshPath(); });
    listen(*dialog, CustomEvent::EXIT_SCENE, [this] {
        // The path is moved to the current time before playing goes on, as the dialog may have
        // changed its segments.
        _path.moveTo(_swfSp->getCurTime());
        resume();
    });
    dialog->popUpScene(this);
    pause();
}

void VideoTV::openStory()
{
    // Checked before pause(), since without a story nothing would resume the video.
    if (_swfSp->_hzContent.isEmpty())
        return;
    pause();
    const auto story = make<FontStory>(_swfSp->_hz, _swfSp->_hzContent);
    listen(*story, COMPLETE_EVENT, [this] { resume(); });
    story->popUpScene(this);
}
