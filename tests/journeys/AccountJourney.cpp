/*
 * Plays a parent's way through the account pages against the rig's server: changing name and
 * password, binding a phone, confirming a mail address, limiting the study time and clearing the
 * cache. The tests tap and type as a user would, and read codes, links and new passwords from the
 * server's outbox. Several sign out and in again or relaunch, to show that a change outlives the
 * session. The helpers build on each other: signIn() needs the dialog that logOut() waits for.
 */
#include "app/study/CardPage.h"
#include "app/user/UserPage.h"
#include "platform/net/Http.h"
#include "support/AccountRig.h"
#include "ui/dialog/ParentalControlDlg.h"
#include "ui/dialog/account/SignInDlg.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"

#include <QRegularExpression>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A parent at an Android device.
struct AccountJourney : testing::Test {
    void openCentre()
    {
        app.tap("user_head");
        app.swipe({1, 0});
    }

    /// Opens a dialog of the account tab, types into its fields and confirms.
    void change(const QString& row, const QStringList& entries)
    {
        app.tap(row);
        for (const QString& entry : entries) {
            app.type(entry);
            // Down leaves the field just filled, so the next entry lands in the one below; a new
            // password is therefore passed twice.
            app.press(Qt::Key_Down);
        }
        app.press(Qt::Key_Return);
    }

    void logOut()
    {
        app.tap("userNumBtn");
        app.tap("ok");
        // The sign-in dialog need not be there at once, and the steps that follow use its fields.
        app.waitUntil([this] { return app.isOpen<SignInDlg>(); });
    }

    void signIn(const QString& name, const QString& password)
    {
        app.fill("username", name);
        app.fill("password", password);
        app.tap("login_btn");
        // Success is not checked here, since a test may sign in with a wrong password on purpose;
        // the caller looks at the toasts or the account.
        app.wait(5s);
    }

    /// What `pattern` captures in the newest mail or text message.
    QString fromOutbox(const QString& pattern)
    {
        // Without a match this is an empty string, so a missing message shows up in the steps that
        // use the result.
        return QRegularExpression(pattern).match(app.server.outbox().value(app.server.outbox().size() - 1)).captured(1);
    }

    AccountRig app{"android"};
};

} // namespace

TEST_F(AccountJourney, ChangesNameAndPasswordAndSignsInWithThem)
{
    const int id = app.account()._id;
    // Noted before the change, to show later that the old password is refused.
    const QString firstPassword = app.account()._passwd;
    openCentre();
    change("userName", {"Meimei7"});
    change("userPassword", {"Tiger2026", "Tiger2026"});
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_UPDATE_USER_OK, Global::STR_PASSWD_OK));
    EXPECT_EQ(app.textOf("userName/txt"), "Meimei7");
    // These choices are checked after the next sign-in: image4 comes back as frame 4 and
    // studyTime3 as _studymode 2.
    for (const char* button : {"_headPhoto", "image4", "ok", "studyTime3"})
        app.tap(button);

    logOut();
    EXPECT_FALSE(app.isOpen<UserPage>());
    signIn("Meimei7", firstPassword);
    EXPECT_THAT(app.takeToasts(), Contains(Global::STR_LOGIN_ERROR));
    signIn("Meimei7", "Tiger2026");
    EXPECT_EQ(app.account()._id, id);
    EXPECT_EQ(app.account()._studymode, 2);
    EXPECT_EQ(app.frameOf("user_head/image_mc"), 4);

    // A new launch must find the same account without another sign-in.
    app.launchToMainMenu();
    EXPECT_EQ(app.account()._id, id);
    // The typed password must not turn up in the journal.
    EXPECT_FALSE(app.journal().all().join('\n').contains("Tiger2026"));
}

TEST_F(AccountJourney, BindsAPhoneAndRecoversThePasswordWithIt)
{
    const int id = app.account()._id;
    openCentre();
    app.tap("userPhone");
    app.type("13800138000");
    app.tap("getcode_btn");
    app.fill("yzcode", fromOutbox("验证码：(\\d{6})"));
    app.tap("ok");
    EXPECT_EQ(app.textOf("userPhone/txt"), "13800138000");
    EXPECT_EQ(app.frameOf("phone_jh"), 2);

    logOut();
    // logOut() has left the sign-in dialog open, and this row belongs to it.
    change("forget_passwd", {"13800138000"});
    EXPECT_THAT(app.takeToasts(), Contains(Global::STR_PHONE_MIMA));
    // One message carries both the user name and the new password, so both patterns search the
    // same text.
    signIn(fromOutbox("用户名：(\\w+)"), fromOutbox("新密码：(\\w+)"));
    EXPECT_FALSE(app.isOpen<SignInDlg>());
    EXPECT_EQ(app.account()._id, id);
}

TEST_F(AccountJourney, ConfirmsAnAddressAndLosesTheMarkWithTheNext)
{
    openCentre();
    change("userEmail", {"mama@example.org"});
    EXPECT_EQ(app.frameOf("email_jh"), 1);

    // Opens the link from the mail, as the parent would in a browser; the answer itself is of no
    // interest.
    Http::get().fetch(fromOutbox("(http://\\S+)"), app.owner().owned([] {}));
    app.tap("user2");
    app.tap("user1");
    // Frame 2 marks a confirmed address and frame 1 one that still waits, which is why the next
    // address goes back to 1.
    EXPECT_EQ(app.frameOf("email_jh"), 2);

    change("userEmail", {"baba@example.org"});
    EXPECT_EQ(app.textOf("userEmail/txt"), "baba@example.org");
    EXPECT_EQ(app.frameOf("email_jh"), 1);
}

TEST_F(AccountJourney, TheChosenLimitLocksTheAppInTheEleventhMinute)
{
    openCentre();
    app.tap("studyTime1");
    app.tap("_backBtn");
    // Two steps test both sides of the limit: after ten full minutes the app is still open, after
    // eleven it is locked.
    app.clock().advance(10min);
    EXPECT_FALSE(app.isOpen<ParentalControlDlg>());
    app.clock().advance(1min);
    EXPECT_TRUE(app.isOpen<ParentalControlDlg>());
}

TEST_F(AccountJourney, AfterClearingTheCacheTheChildStudiesOn)
{
    // Opens the learning menu, enters a card's page and goes home again. The card is tapped up to
    // five times, two seconds apart, until its page is open.
    const auto study = [this](const QString& cell) {
        app.openMenu(MenuCarousel::Item::Learn, "btn1");
        app.waitUntil([&] { return app.shows(cell); });
        // Guides and notices take the first taps.
        for (int tries = 0; tries < 5 && !app.isOpen<CardPage>(); ++tries) {
            app.tap(cell);
            app.wait(2s);
        }
        BaseScene::gotoHome();
        app.wait(1s);
    };
    study("card_1_1");
    const int course = RecordInfo::getInstance().getCurCourseId();
    // The rest is about a course whose files clearing the cache removes, so the test stops here if
    // the starter course is still the current one.
    ASSERT_NE(course, CourseRow::STARTER_ID);

    openCentre();
    app.tap("clrbuf_btn");
    app.wait(1s);
    EXPECT_FALSE(AppFile::isExistCourse(course));
    app.tap("user2");
    // The files are gone, but the progress is not: one card still counts as studied.
    EXPECT_EQ(app.textOf("cur_txt"), "1");
    app.tap("_backBtn");

    study("card_1_2");
    // Studying the second card brings the course's files back, and the first card is still on
    // record beside it.
    EXPECT_TRUE(AppFile::isExistCourse(course));
    EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(1, 2));
}
