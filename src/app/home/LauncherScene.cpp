/*
 * Runs the app's first scene, from the opening film through the start screen to the main menu.
 * Both screens share the clip _mc: its frame "start" brings up the start screen, and "end2" the
 * menu. startStudy() connects them by setting up the user and playing on from "end", while
 * replayOpening() goes back to the beginning. Keys and clicks go to whichever screen accepts
 * input, and idle time is answered with spoken reminders.
 */
#include "app/home/LauncherScene.h"

#include "model/LujingModel.h"
#include "platform/display/Stage.h"
#include "ui/CourseInstaller.h"
#include "ui/Global.h"
#include "ui/dialog/AdvertShowDlg.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

/// The child is called back after this many idle seconds, each time later, and only so often.
constexpr int FIRST_IDLE_WAIT = 30;
constexpr int IDLE_WAIT_GROWTH = 20;
constexpr int IDLE_CHECKS = 4;

/// In whole minutes of the clock.
constexpr int LONG_ABSENCE = 3;

// Compares clock minutes and ignores seconds: leaving at 10:00:59 and returning at 10:03:00 counts
// as three minutes. A change of date is always long, even from 23:59 to 00:00, which also keeps
// the minutes from being compared across midnight.
bool isLongAbsence(const QDateTime& left, const QDateTime& back)
{
    const auto minute = [](const QDateTime& moment) { return moment.time().hour() * 60 + moment.time().minute(); };
    return back.date() != left.date() || minute(back) >= minute(left) + LONG_ABSENCE;
}

void forgetActivations()
{
    Global::setValue("IsActivateEmail");
    Global::setValue("isActivatePhone");
}

void reportLoadFailure()
{
    Global::alert("数据加载失败");
}

void uploadUsageLog(Owner& owner)
{
    const QString log = AppRuningInfo::getRuningInfo().toString();
    if (log.isEmpty())
        return;
    // The log is cleared only when the server has accepted it, so after a failure it remains for a
    // later upload.
    const auto answered = [](const PostPHP& request) {
        if (request.isAccepted())
            AppRuningInfo::getRuningInfo().delInfoAll();
    };
    make<PostPHP>(owner.owned(answered))->updateAppLog(log);
}

} // namespace

LauncherScene::LauncherScene() : BaseScene(true) {}

void LauncherScene::load()
{
    BaseScene::load();
    loadSwf("data/swf_ui/start");
    if (Global::isAndroid() || Global::isIos())
        _update.load(Global::APK_UPDATEXML_URL);
    AppRuningInfo::countOpening(AppRuningInfo::START_COUNT);
    forgetActivations();
}

void LauncherScene::unload()
{
    // First, or the end of a guide that is still playing would open the next screen.
    if (_menu)
        _menu->leave();
    _menu.reset();
    _startScreen.reset();
    _advert.reset();
    BaseScene::unload();
    AppRuningInfo::countSeconds(AppRuningInfo::RUNING_TIMES);
}

void LauncherScene::completeHandler()
{
    BaseScene::completeHandler();
    _mc = _rootMC->child<Clip>("mc");
    _mc->stopAt(1);
    _startScreen = make<StartScreen>(*this, _mc, owned([this](const QJsonObject& record) { startStudy(record); }));
    _menu = make<MainMenu>(*this, _mc);

    listen(*_mc, Clip::Advanced, [this] { frameCb(); });
    listen(*this, CustomEvent::LOGOUT_USER, [this] { logOut(); });
    onPointer(Pointer::Click, [this](const PointerEvent& e) { clickHandle(e); });
    onPointer(Pointer::Swipe, [this](const PointerEvent& e) {
        if (acceptsInput())
            resetTishi();
        _menu->swipeHandle(e);
    });

    // playFirstFrame() can be called before the clip exists. It then only sets the flag, and the
    // opening starts here.
    if (_isOpeningDue)
        playFirstFrame();
    LujingModel::download();
    startTishi();
}

void LauncherScene::playFirstFrame()
{
    _isOpeningDue = true;
    if (!_mc)
        return;
    _mc->play();
    SoundPlayer::playTone("S-024-a");
}

void LauncherScene::frameCb()
{
    if (_mc->isAt("start"))
        _startScreen->arrive();
    else if (_mc->isAt("end2"))
        _menu->arrive();
}

bool LauncherScene::acceptsInput() const
{
    // _mc is set just before both screens are made, so testing it first keeps them from being used
    // too early.
    return _mc && (_startScreen->acceptsInput() || _menu->acceptsInput());
}

void LauncherScene::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (!acceptsInput())
        return;
    // Back goes to the exit prompt on either screen and never reaches the screens themselves.
    if (e.released(Key::Back))
        _exitPrompt.backPressed();
    else if (_menu->acceptsInput())
        _menu->keyHandle(e);
    else
        _startScreen->keyHandle(e);
}

void LauncherScene::clickHandle(const PointerEvent& e)
{
    if (!acceptsInput())
        return;
    resetTishi();
    if (_menu->acceptsInput())
        _menu->clickHandle(e);
    else
        _startScreen->clickHandle(e);
}

void LauncherScene::startStudy(const QJsonObject& record)
{
    // The user comes first, since prepareAccount() works on it.
    Global::__userInfo = make<UserInfo>();
    Global::__userInfo->load(record);

    _startScreen->leave();
    _mc->playFrom("end");
    Stage::get().setFocus(nullptr);
    _menu->showHead();

    prepareAccount();
    Global::repeatStart();
    _advert = make<AdvertUtil>(owned([](const AdvertInfo& advert) { make<AdvertShowDlg>(advert)->startScene(); }));
    _advert->loadByApi();
    uploadUsageLog(*this);
}

void LauncherScene::prepareAccount()
{
    // With the course's files missing there is nothing to load, and all the more reason to check.
    if (!Global::__userInfo->initDatas(owned([this] { checkCurCourse(); }), owned(reportLoadFailure)))
        checkCurCourse();
}

void LauncherScene::checkCurCourse()
{
    using Need = CourseInstaller::Need;
    const auto course = RecordInfo::getInstance().getCurCourse();
    // Without a current course the need is Nothing, so the return below also guards the uses of
    // *course.
    const Need need = course ? CourseInstaller::needOf(*course) : Need::Nothing;
    if (need != Need::Download && need != Need::Update)
        return;
    if (need == Need::Download)
        Global::alert(course->fullTitle() + "课程数据不存在，正在下载....");
    // The data is loaded only after a successful installation.
    CourseInstaller::renew(*this, *course, owned([this](bool isInstalled) {
        if (isInstalled)
            Global::__userInfo->loadDatas({}, owned(reportLoadFailure));
    }));
}

void LauncherScene::logOut()
{
    replayOpening();
    Global::repeatStop();
    gotoHome();
    Global::setValue("user");
    Global::setValue("passwd");
    forgetActivations();
    _startScreen->gotoSignDlg();
}

void LauncherScene::replayOpening()
{
    // The menu must leave before the film jumps back; it arrives again when "end2" is next
    // reached.
    _menu->leave();
    _mc->playFrom(1);
}

void LauncherScene::tishiHandler(int count)
{
    // With _tishiCount going from 0 to 4 the limits are 30, 50, 70, 90 and 110. The first four
    // rounds may speak, and the fifth raises the count to 5 and stops the checks. A round counts
    // even if it stays silent because another scene is open or the menu is not shown.
    if (count <= FIRST_IDLE_WAIT + IDLE_WAIT_GROWTH * _tishiCount)
        return;
    resetTishi();
    if (++_tishiCount > IDLE_CHECKS)
        stopTishi();
    else if (getSceneTotals() == 1 && _menu->isShown())
        SoundPlayer::playToneRand({"main10", "main11", "main12"});
}

void LauncherScene::pause()
{
    BaseScene::pause();
    _saveDate = Clock::get().now();
}

void LauncherScene::resume()
{
    BaseScene::resume();
    const bool hasAccount = Global::__userInfo->_id != -1 && StartScreen::hasStoredAccount();
    // _saveDate is invalid until the first pause, so a resume without one asks the server nothing.
    if (!hasAccount || !_saveDate.isValid() || !isLongAbsence(_saveDate, Clock::get().now()))
        return;
    WaitingDlg::show(*this, Global::STR_LOGINING);
    make<PostPHP>(owned([this](const PostPHP& request) { resumeChecked(request); }))->ResumeCheck();
}

void LauncherScene::resumeChecked(const PostPHP& request)
{
    WaitingDlg::hide();
    if (request._status == PostPHP::IOERR) {
        Global::alert(Global::STR_NET_SERVER_ERROR);
    } else if (request.isAccepted() && request.number("newday") > 0) {
        // A new day brings back the opening but, unlike logOut(), keeps the stored account. Any
        // other accepted answer leaves the child where they were.
        replayOpening();
        gotoHome();
    }
}
