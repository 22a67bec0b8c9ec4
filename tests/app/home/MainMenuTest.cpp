/*
 * Drives the main menu as a child or a remote would and checks what is spoken, which mark of focus
 * is visible and which screens open. Most tests launch straight to the menu; those about greetings
 * and guides go through the start screen, so that they can look at the menu as it arrives. Time is
 * moved by waiting inside the rig or by setting its clock, which stands for days and absences.
 * Reading the prompts also empties them, so the order of those reads is part of each test.
 */
#include "app/finder/FindfontPage.h"
#include "app/home/CalendarDialog.h"
#include "app/home/MsgLian.h"
#include "app/home/MsgXue.h"
#include "app/match/MsgByb.h"
#include "app/user/NewsListPage.h"
#include "app/user/UserPage.h"
#include "support/AppRig.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/widget/FocusRing.h"
#include "ui/widget/NewSprite.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/store/RecordInfo.h"

#include <QJsonArray>

using namespace testing;
using Item = MenuCarousel::Item;

namespace {

struct MainMenuTest : Test {
    /// The prompts spoken since the last call, without their folder.
    QStringList tones() { return app.takeSounds().filter("tone/").replaceInStrings("tone/", ""); }
    // The result also includes prompts left unread from before the key. A longer time lets in what
    // follows the item's own prompt, such as a hint.
    QStringList tonesAfter(Qt::Key key, Millis time = 600ms)
    {
        app.press(key);
        app.wait(time);
        return tones();
    }
    void logInAndArrive()
    {
        app.tap("start_btn");
        // Drops the start screen's sounds, so that a greeting can be told from them.
        app.takeSounds();
        app.waitUntil([&] { return app.shows("item_mc"); });
        app.waitFrames(1);
    }
    /// What wears a mark of focus: the remote's ring, or the look of the carousel's chosen item.
    QStringList marks()
    {
        QStringList marks = app.ringed();
        for (int item = 1; item <= 4; ++item) {
            const QString name = QString("item_mc/item%1").arg(item);
            // Frame 2 is the look of the chosen item. The check for visibility comes first, so a
            // hidden carousel contributes no mark.
            if (app.shows(name) && app.find<Clip>(name)->currentFrame() == 2)
                marks << name.section('/', 1);
        }
        return marks;
    }
    void returnAfter(std::chrono::seconds absence)
    {
        app.minimise();
        // The clock jumps while the app is minimised, so the absence is noticed on restoring and
        // not lived through.
        app.clock().setNow(app.clock().now().addSecs(absence.count()));
        app.restore();
    }

    AppRig app;
};

} // namespace

TEST_F(MainMenuTest, TheFirstVisitLeadsFromTheGuideToTheAccountCardAndThePicture)
{
    app.launchToStartScreen();
    logInAndArrive();
    EXPECT_TRUE(app.shows("StartInstallGuide"));
    // The guide blocks both the key and the swipe: the carousel stays at 1935 and no second scene
    // opens.
    app.press(Qt::Key_Return);
    app.swipe({-1, 0});
    EXPECT_EQ(app.find("item_mc")->x(), 1935);
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);

    app.waitUntil([&] { return app.isOpen<ChangeNewUser>(); });
    // The card has to show the very name and password that were stored at sign-up.
    EXPECT_THAT(app.texts(),
                IsSupersetOf({Global::getValue("user").toString(), Global::getValue("passwd").toString()}));
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.isOpen<GuideMcDlg>());
    app.wait(1s);
    // Once the card is gone, the carousel has slid in from 1935 to 935, its resting place with the
    // first item chosen.
    EXPECT_EQ(app.find("item_mc")->x(), 935);
}

TEST_F(MainMenuTest, TheGreetingDependsOnTheDaysOfUse)
{
    const auto greetingAfter = [&](int days) {
        app.clock().setNow(app.clock().now().addDays(days));
        app.launchToStartScreen();
        logInAndArrive();
        const auto& guides = app.find("guide_layer")->children();
        // A guide's name wins. Without one, the first four letters of the prompts tell a spoken
        // greeting from silence.
        return guides.empty() ? tones().join(' ').left(4) : guides.front()->name();
    };
    app.launchToMainMenu();
    // The days add up from one call to the next. The first day gives the spoken greeting, the
    // second nothing, the third in a row its guide, the fourth nothing. The step of three days
    // leaves two without a visit, which brings the other guide.
    EXPECT_EQ(greetingAfter(0), "main");
    EXPECT_EQ(greetingAfter(1), "");
    EXPECT_EQ(greetingAfter(1), "LoginThreeGuide");
    EXPECT_EQ(greetingAfter(1), "");
    EXPECT_EQ(greetingAfter(3), "NotLoginTwoGuide");
    OnOffUtil::setGuideOn(false);
    // It is the same day as the call before, which began with a guide; with guides switched off
    // nothing is shown or said.
    EXPECT_EQ(greetingAfter(0), "");
}

TEST_F(MainMenuTest, ClosingTheAppDuringTheGuideOpensNothingMore)
{
    app.launchToStartScreen();
    logInAndArrive();
    // The guide is still up here, with the account card due after it. Closing has to cancel what
    // is still to come, so no scene may be left.
    app.closeWindow();
    EXPECT_TRUE(app.hasQuit());
    EXPECT_EQ(BaseScene::getSceneTotals(), 0);
}

TEST_F(MainMenuTest, TheArrowsWalkTheCarouselAndTheHead)
{
    app.launchToMainMenu();
    EXPECT_THAT(tonesAfter(Qt::Key_Left), IsEmpty());
    EXPECT_THAT(tonesAfter(Qt::Key_Right), ElementsAre("003-03"));
    // The second item opens its picture guide on the first visit, and it has to be closed before
    // the arrows move the carousel again.
    EXPECT_TRUE(app.isOpen<GuideMcDlg>());
    app.press(Qt::Key_Escape);
    EXPECT_THAT(tonesAfter(Qt::Key_Right), ElementsAre("003-04"));
    // The six seconds are long enough for the hint that follows the last item's own prompt.
    EXPECT_THAT(tonesAfter(Qt::Key_Right, 6s), ElementsAre("003-05", "S-019"));
    EXPECT_THAT(tonesAfter(Qt::Key_Right), IsEmpty());
    // From 935 to -1213 is 2148, which is three steps of 716 for the four items. The extra Right
    // at the end must not move it further.
    EXPECT_EQ(app.find("item_mc")->x(), -1213);

    app.press(Qt::Key_Up);
    EXPECT_TRUE(app.shows("user_head/focusRing"));
    EXPECT_THAT(tonesAfter(Qt::Key_Left), IsEmpty());
    // Coming down from the head speaks the chosen item again, since the carousel has kept its
    // place.
    EXPECT_THAT(tonesAfter(Qt::Key_Down), ElementsAre("003-05"));

    app.press(Qt::Key_Left);
    // The first Left has no time to finish, and its prompt 003-04 is missing from the list: an
    // item that is only passed by is not spoken.
    EXPECT_THAT(tonesAfter(Qt::Key_Left), ElementsAre("003-03")) << "a second move takes over the slide";
    EXPECT_FALSE(app.isOpen<GuideMcDlg>());
}

TEST_F(MainMenuTest, TheRemoteReachesTheButtonsAlongTheTop)
{
    app.launchToMainMenu();
    const auto ringIsOn = [&](const char* button) { return app.shows(QString(button) + "/focusRing"); };
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Right);
    EXPECT_TRUE(ringIsOn("bgsound_btn"));
    app.press(Qt::Key_Return);
    EXPECT_FALSE(OnOffUtil::isSoundOn());
    // Return works the switch, but the ring stays, so a second Return could switch it back.
    EXPECT_TRUE(ringIsOn("bgsound_btn"));

    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.isOpen<NewsListPage>());
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(ringIsOn("msg_btn")) << "back where it was";
    const auto messages = app.find<Node>("msg_btn");
    const auto count = messages->findChild(FocusRing::BADGE);
    ASSERT_TRUE(count);
    // The ring has the lower index among the button's children, which puts it beneath the count.
    EXPECT_LT(messages->indexOf(*messages->findChild("focusRing")), messages->indexOf(*count))
        << "the count of new messages stays whole above the ring";
    app.press(Qt::Key_Right);
    // One Right reaches the calendar from the messages; the second has nowhere to go and must not
    // wrap round to the head.
    app.press(Qt::Key_Right);
    EXPECT_TRUE(ringIsOn("calendar_btn")) << "the row ends there";
    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.isOpen<CalendarDialog>());
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(ringIsOn("calendar_btn"));

    // Three steps back lead from the calendar over the messages and the music switch to the head.
    app.press(Qt::Key_Left);
    app.press(Qt::Key_Left);
    app.press(Qt::Key_Left);
    EXPECT_TRUE(ringIsOn("user_head"));
    EXPECT_THAT(tonesAfter(Qt::Key_Down), ElementsAre("003-02"));
    EXPECT_FALSE(app.shows("focusRing"));
    EXPECT_THAT(tonesAfter(Qt::Key_Right), ElementsAre("003-03")) << "Left and Right turn the carousel again";
}

TEST_F(MainMenuTest, ASwipeTakesTheRingFromTheTopRowAndEnterOpensWhatTheCarouselShows)
{
    // Keys that put the ring on a button of the top row, the button they reach, the direction of
    // the swipe, and the item that should wear the mark afterwards.
    struct Way {
        std::vector<Qt::Key> keys;
        QString ringed;
        int swipe;
        QString shown;
    };
    const Way ways[] = {
        {{Qt::Key_Up}, "user_head", -1, "item2"},
        {{Qt::Key_Up, Qt::Key_Right}, "bgsound_btn", -1, "item2"},
        {{Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, "calendar_btn", 1, "item1"}, // At the first.
    };
    // Uses up the guide of the second item before the loop. Otherwise it would open after a swipe
    // there and take the Return meant for the menu.
    app.launchToMainMenu();
    app.press(Qt::Key_Right);
    app.wait(1s);
    app.press(Qt::Key_Escape); // The compare item's guide, once.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.ringed.toStdString());
        app.launchToMainMenu();
        for (const Qt::Key key : way.keys)
            app.press(key);
        EXPECT_THAT(marks(), ElementsAre(way.ringed));
        // In the last case the first item is already chosen, so the carousel cannot move; the
        // swipe must still take the ring off the calendar button.
        app.swipe({way.swipe, 0});
        app.wait(1s);
        EXPECT_THAT(marks(), ElementsAre(way.shown));
        app.press(Qt::Key_Return);
        app.wait(1s);
        EXPECT_TRUE(way.shown == "item1" ? app.isOpen<MsgXue>() : app.isOpen<MsgByb>());
        // Had Return reached the button that wore the ring before, the sound would be off, or the
        // calendar or user page would be open.
        EXPECT_TRUE(OnOffUtil::isSoundOn());
        EXPECT_FALSE(app.isOpen<CalendarDialog>() || app.isOpen<UserPage>());
    }
}

TEST_F(MainMenuTest, WhileAGuideHoldsTheKeysOnlyItsButtonWearsARing)
{
    app.launchToStartScreen();
    logInAndArrive();
    app.waitUntil([&] { return app.isOpen<ChangeNewUser>(); });
    EXPECT_THAT(marks(), ElementsAre("back_btn")) << "the account card over the menu";
    app.press(Qt::Key_Escape);
    app.wait(1s);
    ASSERT_TRUE(app.isOpen<GuideMcDlg>());
    // The picture guide has no ring of its own, and the carousel item behind it has to give up its
    // chosen look for as long as the guide holds the keys.
    EXPECT_THAT(marks(), IsEmpty());
    app.press(Qt::Key_Escape);
    EXPECT_THAT(marks(), ElementsAre("item1"));

    app.press(Qt::Key_Up);
    app.press(Qt::Key_Right);
    // The ring is on the music switch when the swipe brings the second item and its guide, so both
    // kinds of mark have to go.
    app.swipe({-1, 0});
    app.wait(1s);
    ASSERT_TRUE(app.isOpen<GuideMcDlg>()) << "the compare item's";
    EXPECT_THAT(marks(), IsEmpty());
    const auto card = app.open<ChangeNewUser>(); // As a notice may come over the guide, and take the keys.
    EXPECT_THAT(marks(), ElementsAre("back_btn"));
    card->endScene();
    app.settle();
    // Closing the card hands the keys back to the guide beneath it and not to the menu, so no mark
    // may return yet.
    EXPECT_THAT(marks(), IsEmpty());
    app.press(Qt::Key_Escape);
    EXPECT_THAT(marks(), ElementsAre("item2"));
    app.press(Qt::Key_Return);
    app.wait(1s);
    EXPECT_TRUE(app.isOpen<MsgByb>());
}

TEST_F(MainMenuTest, BackFromTheChildsPageLeavesOneMarkWhereItWas)
{
    const struct {
        std::vector<Qt::Key> keys;
        const char* marked;
    } ways[] = {{{}, "item1"}, {{Qt::Key_Up}, "user_head"}, {{Qt::Key_Up, Qt::Key_Right}, "bgsound_btn"}};
    for (const auto& [keys, marked] : ways) {
        SCOPED_TRACE(marked);
        app.launchToMainMenu();
        for (const Qt::Key key : keys)
            app.press(key);
        // F1 opens the user page from anywhere on the menu, whichever item or button has the
        // focus.
        app.press(Qt::Key_F1);
        app.wait(1s);
        ASSERT_TRUE(app.isOpen<UserPage>());
        // Leaving the page may take more than one Escape. Three tries bound the loop, and the
        // assertion after it reports a page that stays open.
        for (int back = 0; back < 3 && app.isOpen<UserPage>(); ++back) {
            app.press(Qt::Key_Escape);
            app.wait(1s);
        }
        ASSERT_FALSE(app.isOpen<UserPage>());
        // Exactly one mark is expected, so a ring on the head together with a chosen carousel item
        // would fail.
        EXPECT_THAT(marks(), ElementsAre(marked));
    }
}

TEST_F(MainMenuTest, OnlyTheFocusedItemOpens)
{
    app.launchToMainMenu();
    // The point is on the menu but not on the chosen item, so the tap must not open a second
    // scene.
    app.tap(QPointF(1240, 350));
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);

    app.tap("item1");
    app.press(Qt::Key_Escape);
    app.wait(2s);
    EXPECT_TRUE(app.isOpen<MsgXue>()) << "BACK does nothing while the menu opens";
    EXPECT_FALSE(app.shows("user_head"));

    app.tap(QPointF(640, 690));
    // Straight after the tap the carousel is still hidden. It comes back only once the menu has
    // closed, and the top row with it.
    EXPECT_FALSE(app.shows("item_mc"));
    app.wait(1s);
    EXPECT_FALSE(app.isOpen<MsgXue>());
    EXPECT_TRUE(app.shows("item_mc") && app.shows("user_head") && app.shows("msg_btn"));
}

TEST_F(MainMenuTest, TheLearnMenuIsChosenFromByKeys)
{
    app.launchToMainMenu();
    app.openMenu(Item::Learn);
    EXPECT_THAT(tonesAfter(Qt::Key_Up), IsEmpty());
    EXPECT_THAT(tonesAfter(Qt::Key_Down), ElementsAre("003-17"));
    EXPECT_THAT(tonesAfter(Qt::Key_Up), ElementsAre("003-06"));
    // Down at first says only the button's prompt. The hint comes in the long wait after it, as
    // one of two recordings.
    EXPECT_THAT(tonesAfter(Qt::Key_Down, 4s), ElementsAre("003-17"));
    EXPECT_TRUE(app.shows("btn2/focus") && !app.shows("btn1/focus"));
    app.wait(20s);
    EXPECT_THAT(tones(), ElementsAre(AnyOf("xyx01", "xyx02")));

    app.press(Qt::Key_Return);
    // The new page opens on top of the learn menu, which stays open beneath it.
    EXPECT_TRUE(app.isOpen<FindfontPage>() && app.isOpen<MsgXue>());
}

TEST_F(MainMenuTest, KeysDoNotPutOffThePractiseMenusHint)
{
    app.launchToMainMenu();
    app.openMenu(Item::Practise);
    EXPECT_EQ(tones().last(), "003-08");
    EXPECT_THAT(tonesAfter(Qt::Key_Down, 4s), IsEmpty());
    // The hint falls due between four and six seconds after the first Down. If the second Down had
    // started the wait afresh, two more seconds would not be enough.
    EXPECT_THAT(tonesAfter(Qt::Key_Down, 2s), ElementsAre(AnyOf("lyl01", "lyl02")));
}

TEST_F(MainMenuTest, TheBadgesCountUnreadMessagesAndUnseenDays)
{
    const QJsonArray letters{QJsonObject{{"nid", 1}, {"title", "一"}}, QJsonObject{{"nid", 2}, {"title", "二"}}};
    app.server.setAnswer("GetNewsInfo", {{"RES_NUMS", 0}, {"data", letters}});
    app.launchToMainMenu();
    EXPECT_EQ(app.find<NewSprite>("msg_btn/badge")->_num, 2);
    app.tap("msg_btn");
    // Only the first of the two letters is marked as read while the list is open; the badge is
    // counted again on the way back.
    RecordInfo::getInstance().setMessageReaded(1);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.find<NewSprite>("msg_btn/badge")->_num, 1);
    EXPECT_GT(app.find<NewSprite>("calendar_btn/badge")->_num, 99);

    app.tap("calendar_btn");
    app.press(Qt::Key_Escape);
    // One look at the calendar clears the whole count, however many days were unseen. Two days
    // later exactly two are new.
    EXPECT_FALSE(app.shows("calendar_btn/badge"));

    app.clock().setNow(app.clock().now().addDays(2));
    app.launchToMainMenu();
    EXPECT_EQ(app.find<NewSprite>("calendar_btn/badge")->_num, 2);
}

TEST_F(MainMenuTest, TheMusicSwitchActsAtOnceAndIsRemembered)
{
    app.launchToMainMenu();
    app.tap("bgsound_btn");
    EXPECT_THAT(app.playing().filter("bg"), IsEmpty());

    app.launchToMainMenu();
    // The switch was left off, and its second frame is the look for that after a fresh launch.
    // Switching on again must start one piece of music and not two.
    EXPECT_EQ(app.find<Clip>("bgsound_btn")->currentFrame(), 2);
    app.tap("bgsound_btn");
    EXPECT_THAT(app.playing().filter("bg"), SizeIs(1));
}

TEST_F(MainMenuTest, TheIdleChildIsCalledFourTimesEachLaterThanTheLast)
{
    app.launchToMainMenu();
    // The key starts the idle time from a known moment, so the seconds can be counted from here.
    app.press(Qt::Key_A);
    QList<int> calls;
    for (int second = 1; second <= 500; ++second) {
        app.wait(1s);
        // Reading empties the prompts each second, so a call is noted once, in the second in which
        // it sounded.
        if (!tones().isEmpty())
            calls << second;
    }
    // The pauses are 32, 52, 72 and 92 seconds, each 20 longer than the last, which puts the calls
    // at 32, 84, 156 and 248. A fifth after 112 more would fall at 360, so the run to 500 shows
    // that it does not come.
    EXPECT_THAT(calls, ElementsAre(32, 32 + 52, 32 + 52 + 72, 32 + 52 + 72 + 92));
}

TEST_F(MainMenuTest, ALongAbsenceIsCheckedAndANewDayRestarts)
{
    app.launchToMainMenu();
    app.openMenu(Item::Learn);
    returnAfter(2min);
    // Two minutes away are too short for a check with the server, three are enough.
    EXPECT_THAT(app.server.received("ResumeCheck"), IsEmpty());
    returnAfter(3min);
    EXPECT_THAT(app.server.received("ResumeCheck"), SizeIs(1));

    app.server.setFault("ResumeCheck", LocalServer::Fault::Rubbish);
    // A day has passed, but the check fails. The child gets a toast and keeps the open menu
    // instead of being thrown out.
    returnAfter(24h);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_NET_SERVER_ERROR));
    EXPECT_TRUE(app.isOpen<MsgXue>());

    app.server.heal();
    // The date changed during the failed absence, and this short one is enough to catch up on it:
    // the check succeeds and the app goes back to the start screen.
    returnAfter(3min);
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);
    app.waitUntil([&] { return app.find<Clip>("mc")->isAt("start"); });
    logInAndArrive();
    EXPECT_TRUE(app.shows("user_head") && app.shows("msg_btn"));
}
