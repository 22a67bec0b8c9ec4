/*
 * Covers the way from the start screen to a logged-in user: the first sign-up, later quiet
 * log-ins, refusals and faults of the server, and the log-out that leads back. Pressing start
 * signs up when no account is stored and then logs in, so what is stored beforehand decides which
 * requests are sent. Most tests press start, wait until the waiting dialog has gone, and then read
 * the requests, the toasts and the stored values. Reading the toasts empties them, so each round
 * is judged by its own.
 */
#include "support/AppRig.h"
#include "ui/dialog/WaitingDlg.h"
#include "ui/dialog/account/SignInDlg.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/web/UserInfo.h"

using namespace testing;
using Fault = LocalServer::Fault;

namespace {

struct StartScreenTest : Test {
    /// Presses start and waits out the longest that a request can take.
    void start()
    {
        app.tap("start_btn");
        // The limit lies just beyond the slowest failure, so a stalled request has time to give up
        // before the test looks at the outcome.
        app.waitUntil([&] { return !app.isOpen<WaitingDlg>(); }, 16s);
    }
    bool isOnStartScreen() { return app.find<Clip>("mc")->isAt("start"); }
    static QString stored(const char* key) { return Global::getValue(key).toString(); }

    AppRig app;
};

} // namespace

TEST_F(StartScreenTest, SignsUpOnceAndLogsInQuietlyEverAfter)
{
    app.launchToStartScreen();
    start();
    // Only the first two requests matter here: the account has to exist before it can log in.
    EXPECT_THAT(app.takeRequests().first(2), ElementsAre("SignUp", "LogIn"));
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_LOGIN_OK));
    EXPECT_EQ(Global::getValue("uid").toInt(), Global::__userInfo->_id);
    // The password generated at sign-up must not turn up in any line of the journal.
    EXPECT_THAT(app.journal().all(),
                Not(Contains(Truly([](const QString& line) { return line.contains(stored("passwd")); }))));
    const int id = Global::__userInfo->_id;

    app.launchToStartScreen();
    start();
    // The stored account is used again: no new one is made, no toast is shown, and the id stays
    // the same.
    EXPECT_THAT(app.takeRequests(), Not(Contains("SignUp")));
    EXPECT_THAT(app.takeToasts(), IsEmpty());
    EXPECT_EQ(Global::__userInfo->_id, id);
}

TEST_F(StartScreenTest, AServerThatFailsShowsTheNetworkToastAndCanBeTriedAgain)
{
    app.launchToStartScreen();
    // A server that is not running at all is tried first; the faults below come from one that does
    // answer the connection.
    app.server.stop();
    start();
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_NET_SERVER_ERROR));
    app.server.start();

    for (const char* action : {"SignUp", "LogIn"}) {
        for (const Fault fault : {Fault::Stall, Fault::Drop, Fault::Error, Fault::Rubbish, Fault::Cut}) {
            SCOPED_TRACE(QString("%1 %2").arg(action).arg(static_cast<int>(fault)).toStdString());
            app.server.setFault(action, fault);
            start();
            EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_NET_SERVER_ERROR));
            EXPECT_TRUE(isOnStartScreen());
            // Healing after each round leaves one fault at a time. It also lets the rounds for
            // LogIn get through their sign-up.
            app.server.heal();
        }
    }
    start();
    EXPECT_TRUE(Global::__userInfo->isLoggedIn());
}

TEST_F(StartScreenTest, ARefusedOrIncompleteSignUpStoresNothing)
{
    // A refusal shows the server's own text, even though name and password came with it. An answer
    // that lacks the password, the name or the result code gets the general log-in error.
    const std::pair<QJsonObject, QString> cases[] = {
        {{{"RES_NUMS", 1}, {"name", "kid01"}, {"passwd", "123456"}, {"err_info", "满员了"}}, "满员了"},
        {{{"RES_NUMS", 0}, {"passwd", "123456"}}, Global::STR_LOGIN_ERROR},
        {{{"RES_NUMS", 0}, {"name", "kid01"}}, Global::STR_LOGIN_ERROR},
        {{{"name", "kid01"}, {"passwd", "123456"}}, Global::STR_LOGIN_ERROR},
    };
    app.launchToStartScreen();
    for (const auto& [answer, toast] : cases) {
        app.server.setAnswer("SignUp", answer);
        start();
        EXPECT_THAT(app.takeToasts(), ElementsAre(toast));
        // The joined string is empty only if all three values are, so a half-stored account would
        // show.
        EXPECT_EQ(stored("user") + stored("passwd") + stored("uid"), "");
    }
}

TEST_F(StartScreenTest, ASignUpWithANoticeShowsItInPlaceOfTheSuccessToast)
{
    // The account is made on the server first. The sign-up answer is set by hand, and the log-in
    // that follows would fail without a real account behind it.
    const QString name = app.server.accounts().create("654321")->value("name").toString();
    app.server.setAnswer(
        "SignUp", {{"RES_NUMS", 3}, {"name", name}, {"passwd", "654321"}, {"xxxxx", 1}, {"err_info", "欢迎回来"}});
    app.launchToStartScreen();
    start();
    // Code 3 is not a refusal here: the log-in still goes through, and the notice is the only
    // toast.
    EXPECT_THAT(app.takeToasts(), ElementsAre("欢迎回来"));
    EXPECT_EQ(Global::__userInfo->_user, name);
}

TEST_F(StartScreenTest, AWrongStoredPasswordIsKeptAndReported)
{
    app.launchToStartScreen();
    // An account the server does not know is put in place of a sign-up. After the failure it has
    // to remain stored, so that a wrong password does not cost the child the account.
    Global::setValue("user", "nobody");
    Global::setValue("passwd", "000000");
    start();
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_LOGIN_ERROR));
    EXPECT_TRUE(isOnStartScreen());
    EXPECT_EQ(stored("user"), "nobody");
}

TEST_F(StartScreenTest, KeysReachTheSignInDialogOnlyOnceTheOpeningIsOver)
{
    app.launch();
    app.wait(1s);
    EXPECT_EQ(app.find<Clip>("mc")->currentFrame(), 1) << "the opening waits for the intro";
    // Skipping the intro only lets the opening begin, so the Menu key arrives too early and is
    // dropped.
    app.tap("skip");
    app.press(Qt::Key_Menu);
    EXPECT_FALSE(app.isOpen<SignInDlg>());

    app.waitUntil([&] { return isOnStartScreen(); });
    app.press(Qt::Key_Left);
    // Left moves the ring to the sign-in button, and Return then opens its dialog. Escape has to
    // bring the ring back to the same button.
    EXPECT_TRUE(app.shows("login/focusRing"));
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.isOpen<SignInDlg>());
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.shows("login/focusRing"));

    // A second Left takes the ring off again. Return without a ring there works as the start
    // button and logs in.
    app.press(Qt::Key_Left);
    EXPECT_FALSE(app.shows("login/focusRing"));
    app.press(Qt::Key_Return);
    EXPECT_TRUE(Global::__userInfo->isLoggedIn());
}

TEST_F(StartScreenTest, ALogOutEndsEveryScreenAndAllowsANewAccount)
{
    app.launchToMainMenu();
    const QString first = stored("user");
    app.openMenu(MenuCarousel::Item::Practise, "btn");
    // A menu and a page from it are open over the main menu by now, so the log-out has several
    // screens to end.
    app.wait(2s);

    BaseScene::mainScene()->dispatch(CustomEvent::LOGOUT_USER);
    app.waitUntil([&] { return isOnStartScreen(); });
    EXPECT_EQ(BaseScene::getSceneTotals(), 2);
    EXPECT_FALSE(app.shows("user_head"));
    // Name and password are both gone, so the next start cannot slip back into the old account.
    EXPECT_EQ(stored("user") + stored("passwd"), "");

    app.tap("login_one");
    app.waitUntil([&] { return app.shows("StartInstallGuide"); });
    // The new name has to differ from the first and also be the one stored, or the next launch
    // would log in as someone else.
    EXPECT_THAT(Global::__userInfo->_user, AllOf(Ne(first), Eq(stored("user"))));
}

TEST_F(StartScreenTest, EarlierDaysUsageIsDeletedOnlyOnceTheServerHasIt)
{
    const auto unsent = [] { return AppRuningInfo::getRuningInfo().getInfoAll().size(); };
    app.launchToMainMenu();
    // On the first day there is only today's usage, which is not sent yet.
    EXPECT_THAT(app.server.received("updateAppLog"), IsEmpty());

    app.clock().setNow(app.clock().now().addDays(1));
    app.server.setFault("updateAppLog", Fault::Error);
    app.launchToMainMenu();
    // The day before is sent at launch but the server fails, so its record has to stay for the
    // next attempt. Once the server has healed, one more launch delivers and removes it.
    EXPECT_EQ(unsent(), 1);

    app.server.heal();
    app.launchToMainMenu();
    EXPECT_EQ(unsent(), 0);
}
