/*
 * Takes the sign-in dialog and the password recovery that opens from it through success, refusal
 * and failure. Signing in sends LogIn, and an accepted answer becomes the dialog's result while
 * name and password go into the settings. Recovery picks its request by the kind of input and ends
 * only when something was sent. SceneResults has to be attached while the dialog is open, as it
 * gathers what the dialog hands back on ending.
 */
#include "ui/dialog/account/SignInDlg.h"

#include "support/AccountRig.h"
#include "ui/dialog/account/ForgetPasswdDlg.h"
#include "ui/widget/FocusUtil.h"

using testing::ElementsAre;

TEST(SignInDlg, LogsInByKeysAndStoresTheAccount)
{
    AccountRig app;
    app.answer("LogIn", 0, {{"id", 9100}});
    const SceneResults results(*app.open<SignInDlg>(true));

    app.type("Mei");
    // Return with the password still empty is refused on the spot; the single LogIn found below
    // proves that nothing was sent here.
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_USERORPASSWD_NULL));
    app.press(Qt::Key_Down);
    app.type("Hidden77");
    app.press(Qt::Key_Return);

    EXPECT_THAT(app.takeRequests(), ElementsAre("LogIn"));
    EXPECT_EQ(results.only<QJsonObject>()["id"].toInt(), 9100);
    EXPECT_EQ(Global::getValue("user").toString(), "Mei");
    EXPECT_EQ(Global::getValue("passwd").toString(), "Hidden77");
    EXPECT_FALSE(app.isOpen<SignInDlg>());
    EXPECT_FALSE(app.stage().focus());
    // The password was typed, sent and stored, but must not turn up in any entry of the rig's
    // journal.
    EXPECT_FALSE(app.journal().all().join('\n').contains("Hidden77"));
}

TEST(SignInDlg, StaysOpenAndSaysWhyALogInFailed)
{
    AccountRig app;
    app.open<SignInDlg>(true);
    app.fill("username", "mei");
    app.fill("password", "wrong");

    // Three ways to fail: a request that fails gets the network toast, -1 gets a fixed text even
    // though the server sent one, and any other refusal, here 2, shows the server's err_info.
    app.fail("LogIn");
    app.tap("login_btn");
    app.answer("LogIn", -1, {{"err_info", "不看"}});
    app.tap("login_btn");
    app.answer("LogIn", 2, {{"err_info", "账号已停用"}});
    app.tap("login_btn");

    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_NET_SERVER_ERROR, Global::STR_LOGIN_ERROR, "账号已停用"));
    EXPECT_EQ(app.textOf("username"), "mei");
    // A failed attempt must not replace the saved user with the name that was typed.
    EXPECT_EQ(Global::getValue("user").toString(), app.account()._user);
}

TEST(SignInDlg, KeysReachRecoveryAndANewAccount)
{
    AccountRig app;
    const auto dialog = app.open<SignInDlg>(true);
    const SceneResults results(*dialog);
    int newAccounts = 0;
    app.owner().listen(*dialog, CustomEvent::SIGNONE, [&] { ++newAccounts; });
    // Set so that its removal can be seen below.
    Global::setValue("firstInstall", true);

    for (const auto key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
        app.press(key);
    EXPECT_TRUE(app.isOpen<ForgetPasswdDlg>());
    app.press(Qt::Key_Escape);
    // After recovery closes, the keys must go on from the item that opened it; the next key
    // sequence counts its steps from there.
    EXPECT_TRUE(FocusUtil::isFocus(app.find("forget_passwd")));

    for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        app.press(key);
    EXPECT_EQ(newAccounts, 1);
    // Asking for a new account clears the saved user, the password and the mark of the first
    // installation.
    for (const char* key : {"user", "passwd", "firstInstall"})
        EXPECT_FALSE(Global::getValue(key).isValid()) << key;

    // Neither the new account, nor a tap beside the dialog, nor endScene() called from code yields
    // a result.
    app.tap(QPointF(20, 20));
    EXPECT_TRUE(dialog->endScene());
    EXPECT_TRUE(results.isEmpty());
}

TEST(SignInDlg, BackClosesItOrQuits)
{
    AccountRig app;
    const SceneResults results(*app.open<SignInDlg>(true));
    app.press(Qt::Key_Escape);
    ASSERT_EQ(results.size(), 1);
    // Opened with true, the dialog closes on back and reports once, with no value, which tells a
    // cancel from a login. Opened with false, it has nothing to go back to, and two presses quit.
    EXPECT_FALSE(results.first().has_value());

    app.open<SignInDlg>(false);
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.hasQuit());
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.hasQuit());
}

TEST(ForgetPasswdDlg, TellsEachOutcomeAndEndsOnlyWhenSent)
{
    // An empty action means that no request may be sent, and an empty result that the request
    // fails. Mail addresses go to Forgot and mobile numbers to Forgot_phone. For a mail address,
    // result 0 with exist 1 is still a refusal.
    const struct {
        const char* input;
        const char* action;
        std::optional<int> result;
        int exist;
        QString toast;
    } cases[] = {
        {"", "", {}, 0, Global::STR_INPUT_NULL},
        {"1380013800", "", {}, 0, Global::STR_INPUT_ERROR},
        {"ab@c.de", "Forgot", {}, 0, Global::STR_NET_SERVER_ERROR},
        {"ab@c.de", "Forgot", -1, 0, Global::STR_EMAIL_EXIST2},
        {"ab@c.de", "Forgot", 0, 1, Global::STR_EMAIL_NOACTION},
        {"12345@78.01", "Forgot", 0, 0, Global::STR_EMAIL_MIMA},
        {"13800138000", "Forgot_phone", {}, 0, Global::STR_NET_SERVER_ERROR},
        {"13800138000", "Forgot_phone", -1, 0, Global::STR_PHONE_NOACTION},
        {"13800138000", "Forgot_phone", 0, 0, Global::STR_PHONE_MIMA},
    };
    AccountRig app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast.toStdString());
        if (c.result)
            app.answer(c.action, *c.result, {{"exist", c.exist}});
        else
            app.fail(c.action);
        const auto dialog = app.open<ForgetPasswdDlg>();
        app.type(c.input);
        app.tap("ok");

        // Joining turns no requests into an empty string, which matches the rows without an
        // action, and would show a second request as a longer string.
        EXPECT_EQ(app.takeRequests().join(' '), c.action);
        EXPECT_THAT(app.takeToasts(), ElementsAre(c.toast));
        EXPECT_EQ(dialog->hasEnded(), c.result == 0 && c.exist == 0);
        // Refused rows leave their dialog open, so it is closed here before the next row opens
        // another.
        dialog->endScene();
    }
}
