/*
 * Runs the account dialogs against a local server whose answers each test sets in advance, and
 * compares toasts, sent requests and the stored account with what the user typed. The pattern is
 * the same nearly throughout: arrange an answer with answer() or fail(), open a dialog, type and
 * confirm, then take the toasts or requests. An answer has to be arranged before the key or tap
 * that sends the request. The first tests cover editing, focus and the on-screen keyboard, the
 * others one dialog each.
 */
#include "support/AccountRig.h"
#include "ui/dialog/account/EmailSetDlg.h"
#include "ui/dialog/account/FeedBackDlg.h"
#include "ui/dialog/account/PasswdSetDlg.h"
#include "ui/dialog/account/PhoneSetDlg.h"
#include "ui/dialog/account/UserSetDlg.h"
#include "ui/widget/FocusUtil.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AccountDlg, FieldsEditWithinTheirRules)
{
    AccountRig app;
    app.open<UserSetDlg>();
    // The hyphen, the space and 虎 are dropped, and the limit of 12 characters cuts off the rest:
    // abc plus 1 to 9 makes 12, so 0XYZ no longer fits.
    app.type("ab-c 虎1234567890XYZ");
    EXPECT_EQ(app.textOf("username"), "abc123456789");

    // Backspace takes the 9, Home and Right put the caret behind the a, and Delete takes the b.
    // That leaves ac12345678, into which the Q goes at the second place.
    for (const auto key : {Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete})
        app.press(key);
    app.type("Q");
    EXPECT_EQ(app.textOf("username"), "aQc12345678");

    const auto field = app.find("username");
    // A tap at the left edge of the field sets the caret before the first character. The name has
    // 11 characters at this point, so the Z still fits.
    app.tap(field->toStage({2, 30}));
    app.type("Z");
    EXPECT_EQ(app.textOf("username"), "ZaQc12345678");
}

TEST(AccountDlg, AFieldThatIsFullSaysSo)
{
    AccountRig app;
    app.open<UserSetDlg>();
    app.type("abcdefghijk");
    EXPECT_THAT(app.takeToasts(), IsEmpty());
    // The l takes the twelfth and last place without a word; the m is the one that is turned away
    // and brings the toast.
    app.type("lm");
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_USERNAME_OUT)) << "a key that changes nothing says nothing";
    EXPECT_EQ(app.textOf("username"), "abcdefghijkl");
    app.press(Qt::Key_Escape);

    app.open<PasswdSetDlg>();
    for (const char* field : {"passwd1", "passwd2"}) {
        app.tap(field);
        // Passwords may have 15 characters, and these are exactly 15, so the p below is the first
        // one too many.
        app.type("abcdefghijklmno");
        EXPECT_THAT(app.takeToasts(), IsEmpty()) << field;
        app.type("p");
        EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_PASSWD_OUT)) << field;
    }
}

TEST(AccountDlg, KeysGoOnFromATappedField)
{
    AccountRig app;
    app.open<PasswdSetDlg>();
    app.tap("passwd2");
    // Key navigation has to start from the field that was tapped, not from where the keys were
    // before. Moving on to the button also takes the text focus from the field.
    app.press(Qt::Key_Down);
    EXPECT_TRUE(FocusUtil::isFocus(app.find("ok")));
    EXPECT_FALSE(app.stage().focus());

    app.tap("passwd1");
    EXPECT_FALSE(app.shows("ok/focusRing"));
    // A tap beside the fields ends the typing but must not close this dialog.
    app.tap(QPointF(20, 20));
    EXPECT_FALSE(app.stage().focus());
    EXPECT_TRUE(app.isOpen<PasswdSetDlg>());
}

TEST(AccountDlg, MakesRoomForTheOnScreenKeyboard)
{
    AccountRig app;
    // Sends a keyboard event to the stage and returns the height at which the panel holding the ok
    // button then stands.
    const auto topAfter = [&](EventType<> event) {
        app.stage().dispatch(event);
        return app.find("ok")->parent()->y();
    };
    const auto name = app.open<UserSetDlg>();
    EXPECT_EQ(topAfter(Keyboard::Opened), 10);
    EXPECT_EQ(topAfter(Keyboard::Closed), 150);
    name->endScene();

    app.open<PhoneSetDlg>();
    // Closing the keyboard is not enough here: the panel stays at -40 until a tap beside the field
    // has come as well, and only then does the same event bring it down.
    EXPECT_EQ(topAfter(Keyboard::Opened), -40);
    EXPECT_EQ(topAfter(Keyboard::Closed), -40);
    app.tap(QPointF(20, 20));
    EXPECT_GT(topAfter(Keyboard::Closed), 0);
}

TEST(AccountDlg, HoldsKeysAndTapsBackWhileARequestRuns)
{
    AccountRig app;
    // The server leaves the name check unanswered, so the request is still running during the key
    // presses and taps below. One recorded request and no toast show that none of them got
    // through.
    app.server.setFault("isExistOfName", LocalServer::Fault::Stall);
    app.open<UserSetDlg>();
    app.type("abcd");

    app.press(Qt::Key_Return);
    app.tap("ok");
    app.tap("exit");
    app.press(Qt::Key_Escape);
    EXPECT_THAT(app.takeRequests(), ElementsAre("isExistOfName"));
    EXPECT_THAT(app.takeToasts(), IsEmpty());

    // By now the request has been given up. The dialog is still open and must take Escape again,
    // or the user would be stuck in it.
    app.wait(16s);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_USER_SHORT));
    EXPECT_TRUE(app.isOpen<UserSetDlg>());
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<UserSetDlg>());
}

TEST(UserSetDlg, KeepsTheOldNameWhenTheNewIsTakenOrRefused)
{
    AccountRig app;
    const QString oldName = app.account()._user;
    app.open<UserSetDlg>();
    app.tap("ok");
    app.type("newname");
    // Result 0 means that the name is already taken, as the second toast shows.
    app.answer("isExistOfName", 0);
    app.tap("ok");
    // A name check that fails does not stop the change: the dialog goes on to send SyncSql. That
    // request fails too, and this time the dialog closes with the account unchanged.
    app.fail("isExistOfName");
    app.fail("SyncSql");
    app.tap("ok");

    EXPECT_THAT(app.takeToasts(),
                ElementsAre(Global::STR_USERNAME_NULL, Global::STR_USER_EXIST, Global::STR_UPDATE_USER_ERROR));
    EXPECT_EQ(app.server.received("SyncSql").last()["name"], "newname");
    EXPECT_EQ(app.account()._user, oldName);
    EXPECT_FALSE(app.isOpen<UserSetDlg>());
}

TEST(PasswdSetDlg, KeepsTheOldPasswordWhenTheNewIsUnfitOrRefused)
{
    // The rows go through the checks in turn. Five characters in the first field are treated like
    // none, five in the second have a toast of their own, and a difference in case alone counts as
    // a mismatch. Only the last row gets as far as the server.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", Global::STR_PASSWD_NULL},
        {"abcde", "abcde", Global::STR_PASSWD_NULL},
        {"abcdef", "abcde", Global::STR_PASSWD_LEN_ERROR},
        {"abcdef", "abcdeF", Global::STR_PASSWD_ERROR},
        {"abcdef", "abcdef", Global::STR_PASSWD_ERR},
    };
    AccountRig app;
    const QString oldPassword = app.account()._passwd;
    app.fail("UpdatePW");
    app.open<PasswdSetDlg>();
    // One dialog serves all the rows, so each refusal before the last has to leave it open and
    // ready for new input.
    for (const auto& [first, second, toast] : cases) {
        app.fill("passwd1", first);
        app.fill("passwd2", second);
        app.press(Qt::Key_Return);
        EXPECT_THAT(app.takeToasts(), ElementsAre(toast));
    }
    EXPECT_THAT(app.takeRequests(), ElementsAre("UpdatePW"));
    EXPECT_EQ(app.account()._passwd, oldPassword);
    // The saved setting is checked as well as the account in memory, since a refused change must
    // touch neither.
    EXPECT_EQ(Global::getValue("passwd").toString(), oldPassword);
}

TEST(EmailSetDlg, OnlyAnAcceptedChangeReplacesTheAddressAndItsMark)
{
    const struct {
        // Without a value the failure set before the loop stays in force; 0 is acceptance and 1 a
        // refusal.
        std::optional<int> result;
        bool sendemail;
        const char* toast;
    } cases[] = {
        {{}, true, Global::STR_EMAIL_UPDATE_ERR},
        {1, true, Global::STR_EMAIL_UPDATE_ERR},
        {0, false, Global::STR_EMAIL_UPDATE_ERR2},
        {0, true, Global::STR_EMAIL_UPDATE_OK},
    };
    AccountRig app;
    app.fail("SyncSql");
    for (const auto& c : cases) {
        // Put back for every row, because an accepted row replaces the address and clears the
        // mark.
        app.account()._email = "old@example.org";
        Global::setValue("IsActivateEmail", "1");
        if (c.result)
            app.answer("SyncSql", *c.result, {{"sendemail", c.sendemail}});
        app.open<EmailSetDlg>();
        app.type("new@example.org");
        app.tap("ok");

        EXPECT_THAT(app.takeToasts(), ElementsAre(c.toast));
        EXPECT_EQ(app.account()._email, c.result == 0 ? "new@example.org" : "old@example.org");
        // The result alone decides: in the third row no mail was sent, yet the address is replaced
        // and the mark is cleared, and only the toast differs.
        EXPECT_EQ(Global::getValue("IsActivateEmail").toBool(), c.result != 0);
        EXPECT_FALSE(app.isOpen<EmailSetDlg>());
    }
}

TEST(PhoneSetDlg, WaitsThirtySecondsOnlyAfterACodeWasSent)
{
    AccountRig app;
    app.open<PhoneSetDlg>();
    // Ten digits are one short, so the first tap is refused with STR_PHONE_ERROR. The 0 typed
    // afterwards completes the number, and the next refusal comes from the server with its own
    // text.
    app.type("1380013800");
    app.tap("getcode_btn");
    app.type("0");
    app.answer("sendSMSMessage", 1, {{"err_info", "发送太频繁"}});
    app.tap("getcode_btn");
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_PHONE_ERROR, "发送太频繁"));
    EXPECT_FALSE(app.shows("waittf"));

    app.answer("sendSMSMessage", 0);
    app.tap("getcode_btn");
    EXPECT_EQ(app.textOf("waittf"), "等待:30秒");
    // After 30.5 s the count has reached 0 but is still on show. The button returns one step
    // later, so the wait is slightly longer than the 30 seconds displayed.
    app.wait(30500ms);
    EXPECT_EQ(app.textOf("waittf"), "等待:0秒");
    EXPECT_FALSE(app.shows("getcode_btn"));
    app.wait(1s);
    EXPECT_TRUE(app.shows("getcode_btn"));
}

TEST(PhoneSetDlg, BindsNothingWithoutAnAcceptedCode)
{
    AccountRig app;
    app.fail("checkSMSMessage");
    app.open<PhoneSetDlg>();
    app.type("13800138000");
    app.press(Qt::Key_Down);
    // The digits add up from round to round: nothing, then 12345, then 123456. The first two are
    // refused by the dialog, and the complete six-digit code goes to the server, which fails.
    for (const char* digits : {"", "12345", "6"}) {
        app.type(digits);
        app.press(Qt::Key_Return);
    }
    EXPECT_THAT(app.takeToasts(),
                ElementsAre(Global::STR_PHONE_CODE_NULL, Global::STR_PHONE_CODE_ERR, Global::STR_PHONE_UPDATE_ERR));
    EXPECT_EQ(app.server.received("checkSMSMessage").last()["type"], "1");
    EXPECT_EQ(app.account()._phone, "");
    EXPECT_TRUE(app.isOpen<PhoneSetDlg>());
}

TEST(FeedBackDlg, SendsFiveCharactersButNeverItsHint)
{
    AccountRig app;
    app.open<FeedBackDlg>();
    // The field shows only its hint here, which must count as no input.
    app.tap("ok");
    app.tap("txt");
    // Four characters are one too few. The ! below makes five, which is enough in spite of the
    // wording of the toast.
    app.type("很好玩呀");
    app.tap("ok");
    app.type("!");
    app.fail("sendFeekback");
    app.tap("ok");
    // With the failure lifted, the same text is sent again without being retyped, so a failed
    // attempt must keep both the dialog and its text.
    app.server.heal();
    app.tap("ok");

    EXPECT_THAT(app.takeToasts(), ElementsAre("您还没有输入任何内容", "必须输入5个字以上", "反馈失败", "反馈成功"));
    EXPECT_EQ(app.server.received("sendFeekback").last()["content"], "很好玩呀!");
    EXPECT_FALSE(app.isOpen<FeedBackDlg>());
}

TEST(FeedBackDlg, TakesAnInputMethodsTextUpToItsLimit)
{
    AccountRig app;
    app.open<FeedBackDlg>();
    app.tap("txt");
    const auto field = app.find<TextField>("txt");
    // Imitates an input method: preedit is text still being composed, commit is text that is
    // finished and goes into the field.
    const auto compose = [&](const QString& preedit, const QString& commit) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(&app.window(), &event);
    };

    compose("ni hao", {});
    EXPECT_EQ(field->text(), "");
    // Text being composed takes up room on the display but is not yet part of text().
    EXPECT_GT(field->textWidth(), 0);
    compose({}, "你好");
    EXPECT_EQ(field->text(), "你好");

    // Two characters are already there, so 300 more would make 302. The part that fits is kept and
    // the field ends at 200, rather than the whole commit being refused.
    compose({}, QString(300, u'字'));
    EXPECT_EQ(field->text().size(), 200);
    // The caret has to stay in view after the long text. It may stick out by 1 unit at the left,
    // top and bottom and by 4 at the right.
    EXPECT_TRUE(field->localBounds().adjusted(-1, -1, 4, 1).contains(field->caretRect()));
}
