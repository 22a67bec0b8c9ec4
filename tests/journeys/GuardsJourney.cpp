// What watches over a child at study: the time limit, and the poll for a log-in elsewhere.

#include "support/AppRig.h"
#include "ui/dialog/ParentalControlDlg.h"
#include "ui/dialog/RepeatTimeDlg.h"
#include "ui/dialog/account/SignInDlg.h"
#include "utils/web/UserInfo.h"

using namespace testing;

namespace {

void setStudyMode(AppRig& app, int mode)
{
    app.launchToMainMenu();
    ASSERT_TRUE(app.server.accounts().update(Global::__userInfo->_id, {{"studymode", mode}}));
    // The first launch supplies the user's id for the update on the server. The second makes the
    // app take up the new mode.
    app.launchToMainMenu();
}

/// Leaves the app in the menu of a device whose account has since signed in on another one.
void useAccountElsewhere(AppRig& app)
{
    app.launchToMainMenu();
    // Signs in with the same name and password but another device id, past the app's own screens.
    // The app learns of it only from its next poll, hence the wait of up to a minute.
    const auto elsewhere = make<PostPHP>();
    elsewhere->_variables = {
        {"account", Global::getValue("user")}, {"passwd", Global::getValue("passwd")}, {"uuid", "another"}};
    elsewhere->load("LogIn");
    app.waitUntil([&] { return app.isOpen<RepeatTimeDlg>(); }, 1min);
}

} // namespace

TEST(GuardsJourney, TheEleventhMinuteLocksTheAppUntilAParentSwipes)
{
    AppRig app;
    setStudyMode(app, 0);
    app.wait(10min);
    EXPECT_FALSE(app.isOpen<ParentalControlDlg>());
    app.wait(1min);
    ASSERT_TRUE(app.isOpen<ParentalControlDlg>());
    // The locking minute is itself counted and reported.
    EXPECT_EQ(app.server.received("SyncSql").last()["onlinetime"], "11");

    app.minimise();
    app.restore();
    // Coming back from the background must neither restart the music nor let the study time run on
    // behind the lock.
    app.wait(3min);
    EXPECT_THAT(app.playing(), IsEmpty());
    EXPECT_EQ(Global::__studyTime, 0);

    app.swipe({1, 0});
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);
    EXPECT_THAT(app.playing().filter("bg"), SizeIs(1));
    EXPECT_THAT(app.takeRequests(), Contains("ResumeCheck"));
}

TEST(GuardsJourney, EachStudyModeLocksTheAppInTheMinuteAfterItsLimit)
{
    const struct {
        int mode;
        Millis limit;
    } modes[] = {{1, 20min}, {2, 30min}, {3, 45min}};
    AppRig app;
    for (const auto& [mode, limit] : modes) {
        SCOPED_TRACE(mode);
        setStudyMode(app, mode);
        // In mode 2 the app is still open after 30 minutes and locked after 31.
        app.clock().advance(limit);
        EXPECT_FALSE(app.isOpen<ParentalControlDlg>());
        app.clock().advance(1min);
        EXPECT_TRUE(app.isOpen<ParentalControlDlg>());
    }
}

TEST(GuardsJourney, TheLastStudyModeHasNoLimit)
{
    AppRig app;
    setStudyMode(app, 4);
    // Far beyond the longest limit of 45 minutes, so any limit still in force would lock the app
    // within the next minute.
    Global::__studyTime = 500;
    app.wait(1min);
    EXPECT_EQ(Global::__studyTime, 501);
    EXPECT_FALSE(app.isOpen<ParentalControlDlg>());
}

TEST(GuardsJourney, LoggingInAgainTakesTheAccountBackFromTheOtherDevice)
{
    AppRig app({.system = "android"});
    useAccountElsewhere(app);
    EXPECT_THAT(app.texts().filter("您的账号于2026-03-10 09:00在其他设备上登录"), SizeIs(1));
    app.tap(QPointF(40, 400));

    // Three tries in turn meet a dropped connection, a refusal by the server and a working server.
    // The toasts must come in that order, and the notice has to stay open until the third.
    app.server.setFault("LogIn", LocalServer::Fault::Drop);
    app.tap("againbtn");
    app.server.setAnswer("LogIn", {{"RES_NUMS", -1}});
    app.tap("againbtn");
    app.server.heal();
    app.tap("againbtn");
    EXPECT_THAT(app.takeToasts(),
                ElementsAre(Global::STR_NET_SERVER_ERROR, Global::STR_LOGIN_ERROR, Global::STR_LOGIN_OK));

    app.takeRequests();
    // Just over a minute, so that a further poll goes out and finds the account back on this
    // device.
    app.wait(61s);
    EXPECT_THAT(app.takeRequests(), Contains("GetRepeatLogin"));
    EXPECT_FALSE(app.isOpen<RepeatTimeDlg>());
}

TEST(GuardsJourney, LeavingTheNoticeQuitsOnAndroidAndLogsOutElsewhere)
{
    for (const QString system : {"android", "windows"}) {
        AppRig app({.system = system});
        useAccountElsewhere(app);
        app.tap("escbtn");
        // Each system must do its own one of the two and not the other, so both are checked on
        // both.
        EXPECT_EQ(app.hasQuit(), system == "android");
        EXPECT_EQ(app.isOpen<SignInDlg>(), system == "windows");
    }
}
