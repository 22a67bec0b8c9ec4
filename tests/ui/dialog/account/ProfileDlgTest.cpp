/*
 * Covers the dialogs for nickname, birthday and head picture. The nickname comes back as the
 * dialog's result, while the other two write to the account, and only once the choice is
 * confirmed.
 */
#include "support/AccountRig.h"
#include "ui/dialog/account/BirthdaySetDlg.h"
#include "ui/dialog/account/HeadSetDlg.h"
#include "ui/dialog/account/NicknameSetDlg.h"

using testing::ElementsAre;

TEST(NicknameSetDlg, ReturnsUpToTwelveCharactersOfAnyKind)
{
    AccountRig app;
    const SceneResults results(*app.open<NicknameSetDlg>());
    EXPECT_EQ(app.textOf("username"), app.account()._nickname);

    app.fill("username", "");
    app.tap("ok");
    // Ten numerals, a and ! make twelve, each counting as one whatever its script. The thirteenth
    // character is dropped with the second toast.
    app.type("一二三四五六七八九十a!多");
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.takeToasts(), ElementsAre("昵称不能为空", "已超过昵称最大长度12位"));
    EXPECT_EQ(results.only<QString>(), "一二三四五六七八九十a!");
}

TEST(BirthdaySetDlg, ChangesTheAccountOnlyWhenConfirmed)
{
    AccountRig app;
    app.account()._birthday = "2021-05-09";
    app.open<BirthdaySetDlg>();
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.account()._birthday, "2021-05-09");

    app.open<BirthdaySetDlg>();
    // Down takes the year from 2021 to 2020, Left goes round from the year to the day, and Up
    // makes the 9 a 10.
    for (const auto key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        app.press(key);
    app.tap("mouth");
    app.tap("down");
    // A touched column must also take over the selection, since the down button acts on it: here
    // May becomes April.
    EXPECT_NEAR(app.centreOf(*app.find("sel_focus")).x(), app.centreOf(*app.find("mouth")).x(), 1);
    app.tap("ok");
    EXPECT_EQ(app.account()._birthday, "2020-04-10");
}

TEST(BirthdaySetDlg, MakesADateOfAnything)
{
    AccountRig app;
    // Whatever cannot be read as a date starts the dialog at 2020-06-01. Right moves to the month
    // and Down makes it May.
    for (const char* stored : {"", "0000-00-00", "2020-44-01", "不是日期"}) {
        app.account()._birthday = stored;
        app.open<BirthdaySetDlg>();
        for (const auto key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
            app.press(key);
        EXPECT_EQ(app.account()._birthday, "2020-05-01") << stored;
    }
}

TEST(HeadSetDlg, ReachesTheSixthHeadByKeysAndByTouch)
{
    AccountRig app;
    int updates = 0;
    app.owner().listen(*BaseScene::mainScene(), CustomEvent::UPDATE_USER_HEAD, [&] { ++updates; });

    app.open<HeadSetDlg>();
    app.press(Qt::Key_Down);
    // Seven presses are more than the way from the first head to the sixth needs, so the surplus
    // must not lead past the end.
    for (int i = 0; i < 7; ++i)
        app.press(Qt::Key_Right);
    for (const auto key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Return})
        app.press(key);
    EXPECT_EQ(app.account()._defheadid, 6);

    app.open<HeadSetDlg>();
    EXPECT_FALSE(app.shows("left_btn"));
    app.tap("right_btn");
    app.tap("image2");
    EXPECT_EQ(app.frameOf("image_mc"), 3);
    // The tap beside closes the dialog without confirming: the newly picked picture is lost, and
    // the count of updates stays at the one from before.
    app.tap(QPointF(20, 20));
    EXPECT_FALSE(app.isOpen<HeadSetDlg>());
    EXPECT_EQ(app.account()._defheadid, 6);
    EXPECT_EQ(updates, 1);
}
