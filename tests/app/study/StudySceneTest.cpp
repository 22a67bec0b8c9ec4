/*
 * Drives the study grid through the running app: keys, taps and swipes go in, and open scenes,
 * texts, toasts and sounds are read back. The fixture launches to the main menu before each test,
 * and openGrid() goes on from there or from the learn menu that stays beneath the grid. Taking
 * sounds or toasts uses them up, so they are drained before the action under test. Tests that need
 * cards beyond the lock call goFree() before they open the grid.
 */
#include "app/study/StudyScene.h"
#include "app/home/MsgXue.h"
#include "app/study/CardPage.h"
#include "support/AppRig.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/CourseSelectDialog.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/TishiDlg.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

using namespace testing;
using Fault = LocalServer::Fault;
using Item = MenuCarousel::Item;

namespace {

constexpr const char* DOWNLOAD_FAILED = "课程数据下载失败，请检查网络或是否有足够的存储空间";
constexpr int FREE_MODE = 1;

struct StudySceneTest : Test {
    void SetUp() override { app.launchToMainMenu(); }

    /// Opens the grid from the learn menu, and waits until it, or what it ended in, has the keys.
    void openGrid()
    {
        // After an earlier visit the learn menu is still open with its button chosen, so Return is
        // enough; otherwise the way leads through the main menu.
        if (app.isOpen<MsgXue>())
            app.press(Qt::Key_Return);
        else
            app.openMenu(Item::Learn, "btn1");
        // A course that is not yet on the device is downloaded first, hence the two minutes.
        app.waitUntil([&] { return !app.isOpen<WaitingDlg>(); }, 2min);
        app.wait(1s);
        // Several guides and notices can follow one another, so the top scene is looked up afresh
        // after each Escape.
        while (isOnTop<GuideMcDlg>() || isOnTop<CommTsDlg>()) {
            app.press(Qt::Key_Escape);
            app.wait(500ms);
        }
        app.takeSounds();
        app.takeToasts();
    }
    template <class Scene>
    static bool isOnTop()
    {
        // The last listed scene counts as the top one; an empty list gives false.
        const auto scenes = BaseScene::listedScenes();
        return !scenes.empty() && std::dynamic_pointer_cast<Scene>(scenes.back()) != nullptr;
    }
    /// Waits for the card page to come up and takes its guide away.
    void awaitCard()
    {
        app.waitUntil([&] { return app.isOpen<CardPage>(); });
        app.wait(500ms);
        if (isOnTop<GuideMcDlg>())
            app.press(Qt::Key_Escape);
    }
    void closeCard()
    {
        app.press(Qt::Key_Escape);
        app.wait(500ms);
    }
    int pageShown()
    {
        // Frames count from 1 but digits from 0: page 3 has the frames 1 and 4, and 1 * 10 + 4 -
        // 11 is 3.
        return app.find<Clip>("page_s")->currentFrame() * 10 + app.find<Clip>("page_g")->currentFrame() - 11;
    }
    // Takes all the waiting sounds, keeps the tones and strips their folder; the other sounds are
    // gone afterwards.
    QStringList tones() { return app.takeSounds().filter("tone/").replaceInStrings("tone/", ""); }
    void goFree() { Global::__userInfo->_lockmode = FREE_MODE; }

    AppRig app;
};

} // namespace

TEST_F(StudySceneTest, ALockedCardSaysWhetherItOpensTomorrow)
{
    openGrid();
    ASSERT_EQ(Global::__userInfo->lockid(), 6);
    const auto noticeAfter = [&](const std::function<void()>& act) {
        act();
        // Texts and tones have to be read before Return closes the notice. If there was no notice,
        // the text stays empty and the comparison fails.
        const QStringList said = app.texts();
        const QStringList spoken = tones();
        app.press(Qt::Key_Return);
        const auto text = std::ranges::find_if(said, [](const QString& t) { return t.endsWith("哦！"); });
        return (text == said.end() ? QString() : *text) + ' ' + spoken.join(' ');
    };
    // From card 1, Down adds five and each Right adds one, which makes card 8.
    EXPECT_EQ(noticeAfter([&] {
                  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
                      app.press(key);
              }),
              "你还没有学到这里哦！ S-023-a")
        << "by key, card 8 opens tomorrow only once the open cards are studied";
    // Row 2, column 3 is card 8 again, and a tap announces it for tomorrow although the open cards
    // are not studied yet. Row 2, column 5 is card 10, which is further off.
    EXPECT_EQ(noticeAfter([&] { app.tap("card_2_3"); }), "这是明天要学习的内容哦！ S-022");
    EXPECT_EQ(noticeAfter([&] { app.tap("card_2_5"); }), "你还没有学到这里哦！ S-023-a");
    EXPECT_FALSE(app.isOpen<CardPage>());
}

TEST_F(StudySceneTest, TheKeysWrapAroundThePagesAndReachBothButtonsOfTheTopBar)
{
    goFree();
    openGrid();
    const int total = CardInfo::total();
    // Rounds up, so that 16 cards make 2 pages. With a single page, Left would come back to page 1
    // and the wrap could not be seen.
    const int pages = (total + 14) / 15;
    ASSERT_GT(pages, 1);

    app.press(Qt::Key_Left);
    EXPECT_EQ(pageShown(), pages);
    app.press(Qt::Key_Return);
    awaitCard();
    EXPECT_EQ(Global::__curCardId, total) << "the last card of the deck is selected";
    closeCard();

    app.press(Qt::Key_Right);
    EXPECT_EQ(pageShown(), 1);
    // The first Up leaves the top row for the bar, the second must not leave the bar, and Right
    // moves on to the course button.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return})
        app.press(key);
    EXPECT_TRUE(app.isOpen<CourseSelectDialog>());
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<CourseSelectDialog>());

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
        app.press(key);
    awaitCard();
    EXPECT_EQ(Global::__curCardId, 3) << "Down from the top bar goes back to the selected card";
    closeCard();

    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
        app.press(key);
    EXPECT_FALSE(app.isOpen<StudyScene>()) << "Enter on the home button";
}

TEST_F(StudySceneTest, TheGridOpensWhereItWasLeft)
{
    openGrid();
    EXPECT_EQ(pageShown(), 1) << "the page of the last open card";
    app.swipe({-1, 0});
    app.swipe({-1, 0});
    EXPECT_EQ(pageShown(), 3);
    app.tap("_homeBtn");
    app.wait(1s);

    openGrid();
    EXPECT_EQ(pageShown(), 3);
    app.tap("_homeBtn");
    app.wait(1s);
    // Stored while the grid is closed, since the page is taken up when it opens. 99 lies beyond
    // the deck and has to be cut to the last page.
    Global::setValue("pageId", 99);
    openGrid();
    EXPECT_EQ(pageShown(), (CardInfo::total() + 14) / 15);
}

TEST_F(StudySceneTest, TheSeventhCardOfTheDayIsPraisedEachTimeItCloses)
{
    goFree();
    openGrid();
    std::vector<bool> praised;
    // Card 7 comes twice to show that the praise is repeated, and card 8 shows that it then ends.
    for (const int card : {1, 2, 3, 4, 5, 6, 7, 7, 8}) {
        // The names hold row and column, both from 1, with five cards to a row: card 7 is
        // card_2_2.
        app.tap(QString("card_%1_%2").arg((card - 1) / 5 + 1).arg((card - 1) % 5 + 1));
        awaitCard();
        // Drops the tones of the open card, so that those read below come from closing it.
        tones();
        closeCard();
        praised.push_back(!tones().filter(QRegularExpression("^xyx0[789]$")).isEmpty());
    }
    EXPECT_THAT(praised, ElementsAre(false, false, false, false, false, false, true, true, false));
    EXPECT_FALSE(app.isOpen<CommTsDlg>()) << "cards of the course are still to be studied";
}

TEST_F(StudySceneTest, EveryFourthFailedDownloadOffersAnotherCourse)
{
    app.server.setFault("upload/course/", Fault::Error);
    app.openMenu(Item::Learn);
    // Taking the toasts with each attempt keeps one failure from passing for the next. After a
    // plain failure the learn menu is on top again, so Return alone is a new attempt.
    const auto tryToOpen = [&] {
        app.press(Qt::Key_Return);
        app.waitUntil([&] { return !app.isOpen<WaitingDlg>(); });
        app.wait(1s);
        return app.takeToasts();
    };
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_THAT(tryToOpen(), Contains(DOWNLOAD_FAILED)) << attempt;
        EXPECT_FALSE(app.isOpen<StudyScene>()) << attempt;
        EXPECT_TRUE(isOnTop<MsgXue>()) << attempt;
    }
    EXPECT_THAT(tryToOpen(), Contains("此课程暂时无法下载，您可以切换到其它课程"));
    EXPECT_TRUE(app.isOpen<CourseSelectDialog>());
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<StudyScene>());

    EXPECT_THAT(tryToOpen(), Contains(DOWNLOAD_FAILED));
    EXPECT_FALSE(app.isOpen<CourseSelectDialog>()) << "the count starts again";
}

TEST_F(StudySceneTest, ACourseThatCanBeNeitherFetchedNorLoadedEndsTheGridWithTheFailureToast)
{
    openGrid();
    app.tap("_homeBtn");
    app.wait(1s);
    RecordInfo& record = RecordInfo::getInstance();
    const int course = record.getCurCourseId();
    // A copy of the catalogue row without its address is stored back, which rules out the
    // download, and deleting the course folder rules out loading from the device. The grid is
    // closed by then, so the next opening has to look for the course anew.
    CatalogueRow withdrawn = *record.getServiceCourseById(course);
    withdrawn.d_url.clear();
    record.addServiceCourse(withdrawn);
    ASSERT_TRUE(AppFile::deleteDir(AppFile::getCourseFolder(course)));

    // Return is pressed directly because openGrid() would take away the toast that is expected
    // here.
    app.press(Qt::Key_Return);
    app.wait(2s);
    EXPECT_THAT(app.takeToasts(), Contains(DOWNLOAD_FAILED));
    EXPECT_FALSE(app.isOpen<StudyScene>());
    EXPECT_FALSE(app.isOpen<WaitingDlg>());
}

TEST_F(StudySceneTest, TapsWhileTheGridOpensDoNotReachTheLearnMenuBeneath)
{
    // The first visit gets the download over, so that the second opening can show its grid within
    // a second.
    openGrid();
    app.tap("_homeBtn");
    app.wait(1s);
    app.tap("btn1");
    app.waitUntil([&] { return app.shows("Zhuang"); }, 1s);
    app.tap(QPointF(100, 650));
    // btn1 belongs to the menu beneath, so this tap aims at the very spot where it would set
    // something off if it got through.
    app.tap(app.centreOf(*app.find("btn1")));
    app.wait(2s);
    EXPECT_TRUE(app.isOpen<StudyScene>());
    EXPECT_FALSE(app.isOpen<CardPage>());
}

TEST_F(StudySceneTest, AFinishedCourseIsCelebratedOnceAVisit)
{
    goFree();
    openGrid();
    for (int card = 1; card <= CardInfo::total(); ++card)
        RecordInfo::getInstance().addCardStudyInfo(card, CardInfo::info(card)->hz);
    const auto closingACard = [&] {
        app.tap("card_1_1");
        awaitCard();
        tones();
        closeCard();
        // The sound and the sentence must come together or not at all, and the sentence is gone
        // once Return has closed the notice.
        const bool isCelebrated = tones().contains("xyx011");
        EXPECT_EQ(app.texts().contains("哇，这个课程你全都学完了，太棒了！"), isCelebrated);
        if (isOnTop<CommTsDlg>())
            app.press(Qt::Key_Return);
        app.wait(500ms);
        return isCelebrated;
    };
    EXPECT_TRUE(closingACard());
    EXPECT_FALSE(closingACard());

    app.tap("_homeBtn");
    app.wait(1s);
    openGrid();
    EXPECT_TRUE(closingACard()) << "a new visit";
}

TEST_F(StudySceneTest, AnotherCourseIsChosenByKeysAndFetched)
{
    openGrid();
    // The row and the character are kept as copies to compare with, since choosing a course
    // changes what RecordInfo and CardInfo hand out.
    const CourseRow first = *RecordInfo::getInstance().getCurCourse();
    const QString firstCard = CardInfo::info(1)->hz;
    // Leaving page 1 gives the later check its meaning: the new deck must start at page 1 and not
    // at the page of the old one.
    app.swipe({-1, 0});
    // Up and Right reach the course button, Return opens the choice, Down moves to another course
    // and Return takes it.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
        app.press(key);
    app.waitUntil([&] { return !app.isOpen<WaitingDlg>() && !app.isOpen<CourseSelectDialog>(); }, 2min);

    const CourseRow second = *RecordInfo::getInstance().getCurCourse();
    EXPECT_NE(second.id, first.id);
    EXPECT_TRUE(AppFile::isExistCourse(second.id));
    EXPECT_TRUE(app.isOpen<StudyScene>());
    EXPECT_THAT(app.texts(), Contains(QString("%1-%2字").arg(second.fullTitle()).arg(second.hzcnt)));
    EXPECT_EQ(pageShown(), 1);
    const QString newCard = CardInfo::info(1)->hz;
    EXPECT_NE(newCard, firstCard);
    EXPECT_THAT(app.texts(), Contains(newCard.left(1))) << "the grid shows the new deck";
}
