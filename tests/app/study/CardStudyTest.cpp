/*
 * Goes through the study of cards by touch and by remote, and checks which card is open, what is
 * played and requested, and where the focus ring stands. SetUp() leaves the study scene on top,
 * and openCard() leads from there to a card's page with its guide closed. The current card and
 * automatic study live in globals that the page changes, so the tests read them there and
 * sometimes set them to reach a case. The last test leaves for the review.
 */
#include "app/study/CardPage.h"
#include "app/study/PracticeScene.h"
#include "app/study/StudyScene.h"
#include "support/AppRig.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/TishiDlg.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/store/CardInfo.h"
#include "utils/web/UserInfo.h"

using namespace testing;
using Item = MenuCarousel::Item;

namespace {

struct CardStudyTest : Test {
    void SetUp() override
    {
        app.launchToMainMenu();
        app.openMenu(Item::Learn, "btn1");
        app.waitUntil([&] { return !app.isOpen<WaitingDlg>() && app.isOpen<StudyScene>(); }, 2min);
        app.wait(1s);
        // Closes whatever lies over the study scene, one by one. The check comes before each
        // Escape because one too many would leave the scene itself.
        while (!isOnTop<StudyScene>()) {
            app.press(Qt::Key_Escape);
            app.wait(500ms);
        }
    }
    template <class Scene>
    static bool isOnTop()
    {
        const auto scenes = BaseScene::listedScenes();
        return !scenes.empty() && std::dynamic_pointer_cast<Scene>(scenes.back()) != nullptr;
    }
    void openCard(const char* cell)
    {
        app.tap(cell);
        app.waitUntil([&] { return app.isOpen<CardPage>(); });
        app.wait(500ms);
        // The guide does not come every time, so it is closed only if it is there. Toasts are
        // dropped, but requests are kept; tests that check those have to drop the earlier ones
        // themselves.
        if (isOnTop<GuideMcDlg>())
            app.press(Qt::Key_Escape);
        app.takeToasts();
    }

    AppRig app;
};

} // namespace

TEST_F(CardStudyTest, TheNextButtonGoesNoFurtherThanTheOpenCards)
{
    openCard("card_2_1");
    ASSERT_EQ(Global::__curCardId, 6);
    app.tap("_nextBtn");
    EXPECT_FALSE(app.isOpen<CardPage>()) << "card 7 opens tomorrow";

    // Lifts the limit, so that the same step from card 6 now opens card 7, which is recorded both
    // on the server and on the device.
    Global::__userInfo->_lockmode = 1;
    openCard("card_2_1");
    app.takeRequests();
    app.tap("_nextBtn");
    EXPECT_EQ(Global::__curCardId, 7);
    EXPECT_THAT(app.takeRequests(), Contains("SetCardStudyRec"));
    EXPECT_THAT(CardInfo::getStudyCard(), Contains(7));

    // Set while the page is open, to stand at the last card without paging through the others.
    // With no card to go on to, the page gives a hint and is gone once that is closed.
    Global::__curCardId = CardInfo::total();
    app.tap("_nextBtn");
    app.waitUntil([&] { return app.isOpen<TishiDlg>(); });
    EXPECT_THAT(app.texts(), Contains("前面还有新卡片没有学习哦，去学习吧！"));
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<CardPage>());
}

TEST_F(CardStudyTest, BackFirstEndsAutomaticStudyAndOnlyThenThePage)
{
    openCard("card_1_1");
    app.tap("autoBtn");
    EXPECT_TRUE(Global::cardAutoPlay);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::AUTOSTUDY));
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(Global::cardAutoPlay);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::QUITAUTOSTUDY));
    EXPECT_TRUE(app.isOpen<CardPage>());
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<CardPage>());
}

TEST_F(CardStudyTest, AStoryIsFetchedOnceAndTheCardIsRecordedAtEveryShowing)
{
    openCard("card_1_1");
    app.tap("lm");
    app.wait(1s);
    EXPECT_THAT(app.playing().filter("/story/"), SizeIs(1));
    app.press(Qt::Key_Escape);

    // Drops the requests of the first showing, which had to fetch the story.
    app.takeRequests();
    openCard("card_1_1");
    app.wait(1s);
    EXPECT_EQ(app.find<Clip>("lm")->currentFrame(), 2);
    app.tap("lm");
    // No wait before this check: the story is on the device and has to start at once.
    EXPECT_THAT(app.playing().filter("/story/"), SizeIs(1));
    // Lets open requests finish, so that the list taken below is complete.
    app.settle();
    app.press(Qt::Key_Escape);
    const QStringList requests = app.takeRequests();
    EXPECT_THAT(requests, Not(Contains("GetCardStory"))) << "the story is on the device";
    EXPECT_THAT(requests, Contains("SetCardStudyRec"));
    EXPECT_THAT(app.takeToasts(), IsEmpty()) << "nothing to wait for";
}

TEST_F(CardStudyTest, WhileTheStoryPlaysATouchOnlyStopsIt)
{
    openCard("card_1_1");
    for (const char* control : {"_backBtn", "_nextBtn", "font2/ziBtn", "autoBtn"}) {
        SCOPED_TRACE(control);
        app.tap("lm");
        app.wait(1s);
        ASSERT_THAT(app.playing().filter("/story/"), SizeIs(1));
        app.tap(control);
        app.wait(1s);
        // The page on top shows that _backBtn did not leave; the card number and cardAutoPlay
        // below show that _nextBtn and autoBtn had no effect.
        ASSERT_TRUE(isOnTop<CardPage>());
        EXPECT_THAT(app.playing().filter("/story/"), IsEmpty());
        EXPECT_EQ(app.find<Clip>("lm")->currentFrame(), 2);
        EXPECT_EQ(Global::__curCardId, 1);
        EXPECT_FALSE(Global::cardAutoPlay);
    }
    app.tap("_backBtn");
    EXPECT_FALSE(app.isOpen<CardPage>()) << "once the story is over, the button leaves";
}

TEST_F(CardStudyTest, TheRemoteReachesThePinyinAndThePictures)
{
    openCard("card_1_1");
    const StudyCard card = *StudyCard::read(1);
    const auto sentence = [&] { return app.find<TextField>("sentence")->text(); };
    // Columns count from 1 while card.sides counts from 0, so column 2 goes with sides[1]. Frame 2
    // of a column is the open picture.
    const auto pictureShown = [&](int column) {
        return app.find<Clip>(QString("font%1").arg(column))->currentFrame() == 2;
    };
    const auto press = [&](Qt::Key key, const char* ringed) {
        app.press(key);
        EXPECT_TRUE(app.shows(QString(ringed) + "/focusRing")) << ringed;
    };
    ASSERT_TRUE(pictureShown(1));
    ASSERT_FALSE(pictureShown(2));

    press(Qt::Key_Up, "font1/pyBtn1");
    press(Qt::Key_Right, "font2/pyBtn2");
    app.takeSounds();
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.takeSounds(), Contains("bytes")) << "the second character speaks";
    EXPECT_EQ(sentence(), card.sides[1].sentence);
    press(Qt::Key_Left, "font1/pyBtn1");
    app.press(Qt::Key_Return);
    EXPECT_EQ(sentence(), card.sides[0].sentence);

    press(Qt::Key_Down, "font1/ziBtn");
    press(Qt::Key_Down, "font1/imge");
    app.press(Qt::Key_Return);
    EXPECT_FALSE(pictureShown(1)) << "the picture wraps up again";
    press(Qt::Key_Right, "font2/imge");
    app.takeSounds();
    app.press(Qt::Key_Return);
    EXPECT_TRUE(pictureShown(2));
    EXPECT_EQ(sentence(), card.sides[1].sentence);
    EXPECT_THAT(app.takeSounds(), Contains("bytes"));
    press(Qt::Key_Down, "juzi");
    // Up from the sentence leads to the first picture, not back to the second one, where the ring
    // came from.
    press(Qt::Key_Up, "font1/imge");
    EXPECT_TRUE(isOnTop<CardPage>());
}

TEST_F(CardStudyTest, WhileTheGuideExplainsTheCardNoRingShowsBeneathIt)
{
    // Not through openCard(), which would close the guide this test is about.
    app.tap("card_1_1");
    app.waitUntil([&] { return isOnTop<GuideMcDlg>(); });
    app.wait(500ms);
    EXPECT_THAT(app.ringed(), IsEmpty());
    app.press(Qt::Key_Escape);
    EXPECT_THAT(app.ringed(), ElementsAre("ziBtn"));
}

TEST_F(CardStudyTest, TheStoryButtonTakesTheRingOnlyWhenThereIsAStoryToHear)
{
    // Gives the name of the one ringed control. If there are none or several it joins the names,
    // so that the comparison fails and shows them.
    const auto ringAfter = [&](std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys)
            app.press(key);
        const QStringList ringed = app.ringed();
        return ringed.size() == 1 ? ringed.front() : ringed.join(' ');
    };
    // The pass without a story has to come first: once fetched, a story stays on the device and
    // would be known in the other pass too.
    for (const bool isKnown : {false, true}) {
        SCOPED_TRACE(isKnown ? "a story to hear" : "none known");
        if (!isKnown)
            app.server.setAnswer("GetCardStory", {{"RES_NUMS", 1}});
        openCard("card_1_1");
        app.wait(1s);
        ASSERT_EQ(app.find<Clip>("lm")->currentFrame(), isKnown ? 2 : 1);
        // Two ways lead the ring to the story button. Without a story it passes the button by and
        // lands on autoBtn from below and on pyBtn1 from the right.
        EXPECT_EQ(ringAfter({Qt::Key_Left, Qt::Key_Up}), QString(isKnown ? "lm" : "autoBtn"));
        EXPECT_EQ(ringAfter({Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}),
                  QString(isKnown ? "lm" : "pyBtn1"));
        app.press(Qt::Key_Escape);
        app.wait(1s);
        app.server.heal();
    }
}

TEST_F(CardStudyTest, TheReviewHintsAtTheVeryFirstFace)
{
    app.press(Qt::Key_Escape);
    app.wait(1s);
    app.press(Qt::Key_Escape);
    app.wait(1s);
    app.openMenu(Item::Practise, "btn");
    app.waitUntil([&] { return app.isOpen<PracticeScene>(); });
    app.wait(3s);
    EXPECT_FALSE(app.shows("leftBtn"));
    // The ring starts on the way back although leftBtn is hidden, so Return brings the hint and
    // the review stays at the first face.
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.texts().contains("已经是第一张了，请按下一个。"));
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    app.wait(1s);
    EXPECT_TRUE(app.shows("leftBtn"));
}
