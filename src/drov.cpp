/*
 * Starts the application once its root reaches the stage, then keeps it in step with the window
 * and the study timer until it ends. Reaching the stage wires up the stage events, sets the scale
 * and loads the shared data and the main scene; then the guide plays or the music starts.
 * Deactivation and activation mirror each other, and the study lock uses the same pair to halt the
 * app behind its dialog. Much of the state lives in Global, which the constructor starts first.
 */
#include "drov.h"

#include "app/home/LauncherScene.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"
#include "ui/Global.h"
#include "ui/GuideVideo.h"
#include "ui/Letterbox.h"
#include "ui/dialog/ParentalControlDlg.h"
#include "ui/dialog/RepeatTimeDlg.h"
#include "ui/video/EncSprite.h"
#include "utils/pack/DataPackUtil.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/storage/AppFile.h"
#include "utils/storage/ChannelUtil.h"
#include "utils/store/CardInfo.h"
#include "utils/store/DataUtil.h"
#include "utils/web/UserInfo.h"

#include <array>

namespace {

constexpr const char* DEFAULT_CHANNEL = "991";

/// The minutes allowed by each study mode; later modes have no limit.
constexpr std::array STUDY_LIMITS{10U, 20U, 30U, 45U};

void loadFonts()
{
    for (const QString name : {Global::ENFONT, Global::CHFONT, Global::PYFONT})
        fonts::load(name, Device::get().installedFile("data/fonts/" + name));
}

void startMusic()
{
    BgSoundPlayer::load();
    BgSoundPlayer::play();
}

} // namespace

drov::drov(const Deployment& deployment, Action quit) : _quit(std::move(quit))
{
    Global::start(deployment);
    listen(*this, AddedToStage, [this] { addedToStage(); });
    listen(*this, CustomEvent::EXIT_APP, [this] { exitApp(); });
    firstIn = isFirst();
}

bool drov::isFirst()
{
    // The day is kept in Global's values, so a second start on the same day returns false and
    // skips the guide.
    const QString today = Clock::get().today().toString("yyyyMd");
    if (Global::getValue("startTime").toString() == today)
        return false;
    Global::setValue("startTime", today);
    return true;
}

void drov::addedToStage()
{
    Stage& stage = Stage::get();
    listen(stage, Stage::Activate, [this] { handleActivate(); });
    listen(stage, Stage::Deactivate, [this] { handleDeActivate(); });
    listen(stage, Keyboard::Down, keyHandle);
    listen(stage, Keyboard::Up, keyHandle);
    listen(stage, Stage::Resized, [this] { initScale(); });
    listen(stage, Stage::Closing, requestExit);

    Global::__uic = add<Node>();
    initScale();
    // Has to precede playGuide(), because removeGuide() uses the _mainScene that is created here.
    load();
    if (firstIn)
        playGuide();
    else
        startMusic();
}

void drov::initScale()
{
    const QSize screen = Stage::get().size();
    const Letterbox fit = Letterbox::fit(screen);

    // After a resize, what is already up follows.
    const double growthX = fit.scaleX / Global::__scaleX;
    const double growthY = fit.scaleY / Global::__scaleY;
    // Growth is the new scale over the old one, so it is worked out before __scaleX and __scaleY
    // are overwritten below. Going from 1.0 to 1.5 moves a child from x 200 to 300 and multiplies
    // its own scale by 1.5. The call from addedToStage() finds no children yet.
    for (const auto& child : Global::__uic->children()) {
        child->setScale(child->scaleX() * growthX, child->scaleY() * growthY);
        child->setPosition(child->x() * growthX, child->y() * growthY);
    }

    Global::__visibleWidth = screen.width();
    Global::__visibleHeight = screen.height();
    Global::__scaleX = fit.scaleX;
    Global::__scaleY = fit.scaleY;
    setPosition(fit.offset);

    // The bars need no painting: the screen is black wherever nothing is shown.
    Ref<Node> opening;
    if (fit.hasBars) {
        opening = make<Node>();
        opening->graphics().fillRect({0, 0, Global::WIDTH * fit.scaleX, Global::HEIGHT * fit.scaleY}, Qt::black);
    }
    Global::__uic->setMask(opening);
}

void drov::load()
{
    loadFonts();
    Global::__userInfo = make<UserInfo>();
    ChannelUtil::load(
        owned([](const QString& id, const QString&) { Global::PHONE_PLATFORM = id.isEmpty() ? DEFAULT_CHANNEL : id; }));
    SoundPlayer::load();
    BaseScene::loadGlobal();
    Global::_data = std::make_shared<DataUtil>();
    Global::_data->loadDefault();

    _mainScene = make<LauncherScene>();
    _mainScene->startScene();

    every(1min, [this] { timeHandle(); });
    Global::whenRepeatLogin(owned([](const QString& lasttime) { make<RepeatTimeDlg>(lasttime)->startScene(); }));

    _activity = true;
    Global::keepAwake(true);
}

void drov::playGuide()
{
    _guideVideo = Global::__uic->add<GuideVideo>();
    // A new child needs the current scale, because initScale() only multiplies the scale that a
    // child already has.
    _guideVideo->setScale(Global::__scaleX, Global::__scaleY);
    listen(*_guideVideo, COMPLETE_EVENT, [this] { removeGuide(); });
}

void drov::removeGuide()
{
    // Emptied first, so that activation and deactivation no longer address the guide; the local
    // reference keeps it alive until it is off its parent.
    const auto intro = std::exchange(_guideVideo, nullptr);
    intro->unload();
    intro->removeFromParent();
    _mainScene->playFirstFrame();
    startMusic();
}

void drov::handleDeActivate()
{
    if (_isLocked)
        return;
    if (_guideVideo) {
        _guideVideo->pause();
        return;
    }
    _activity = false;
    BaseScene::pauseSceneAll(); // First, because a scene may ask to keep its sound.
    _isPause = BgSoundPlayer::pause();
    if (_stopSoundAll)
        SoundPlayer::stop();
    EncSprite::stopAll();
    if (Global::__userInfo->isLoggedIn())
        Global::__userInfo->update();
}

void drov::handleActivate()
{
    // Coming back to the window must not resume the scenes behind the lock; closing the dialog
    // calls this again with the flag cleared.
    if (_isLocked)
        return;
    if (_guideVideo) {
        _guideVideo->replay();
        return;
    }
    _activity = true;
    if (_isPause)
        BgSoundPlayer::replay();
    BaseScene::resumeSceneAll();
}

void drov::timeHandle()
{
    if (!_activity || !Global::__userInfo->isLoggedIn())
        return;
    ++Global::__studyTime;
    ++Global::__userInfo->_onlinetime;
    studyModeCheck();
}

void drov::studyModeCheck()
{
    // A negative mode counts as 0; cast as it is, it would become a huge index and lift the limit.
    // Mode 1 allows 20 minutes, and as 20 itself still passes, the lock comes with the 21st
    // counted minute.
    const auto mode = static_cast<std::size_t>(std::max(Global::__userInfo->_studymode, 0));
    if (mode >= STUDY_LIMITS.size() || Global::__studyTime <= STUDY_LIMITS[mode])
        return;
    Global::__studyTime = 0;
    handleDeActivate();
    // Set only after handleDeActivate(), which does nothing when locked; the listener below clears
    // it before handleActivate() for the same reason.
    _isLocked = true;

    const auto lock = make<ParentalControlDlg>(ParentalControlDlg::STUDY_TIME_LOCK);
    listen(*lock, CustomEvent::EXIT_SCENE, [this] {
        _isLocked = false;
        handleActivate();
    });
    lock->startScene();
}

void drov::exitApp()
{
    // The root alone falls silent here; the scenes within it end one by one below, and retire then.
    Owner::retire(); // NOLINT(bugprone-parent-virtual-call)

    // The window can be closed on any screen, and each open one has its usage to record.
    BaseScene::gotoHome();
    _mainScene->endScene();

    // Packs, shared data and sounds go only after the scenes have ended, since a scene may still
    // use them while ending.
    DataPackUtil::unload();
    BaseScene::unloadGlobal();
    Global::_data.reset();
    AppFile::deleteTempFileAll();
    CardInfo::unload();
    SoundPlayer::unload();
    BgSoundPlayer::unload();
    DataPackUtil::close();

    retire();
    Global::__uic.reset();
    removeChildren();
    _quit();
}
