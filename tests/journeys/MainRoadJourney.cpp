// From the first start to the second day, as a child goes: by pointer alone, and by keys alone.

#include "app/study/CardPage.h"
#include "app/study/PracticeScene.h"
#include "app/study/StudyScene.h"
#include "app/video/VideoTV.h"
#include "journeys/Journey.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"

using namespace testing;
using Fault = LocalServer::Fault;
using Item = MenuCarousel::Item;

namespace {

// Passed to setFault() to make the course downloads go wrong.
constexpr const char* COURSE_FILES = "upload/course/";
constexpr const char* DOWNLOAD_FAILED = "课程数据下载失败，请检查网络或是否有足够的存储空间";

/// The first two faces of a flash card.
constexpr int CHARACTER = 0;
// Practice shows the character first and this face after it, for one and the same card.
constexpr int SENTENCE = 1;

// Steps shared by these tests. tap() adds a second for the screen to react; app.tap() is called
// directly where the next step does its own waiting.
struct MainRoadJourney : Journey {
    void tap(const char* name)
    {
        app.tap(name);
        app.wait(1s);
    }
    // Waits for the guide before tapping a fixed point, so it belongs only where a guide is due.
    void tapGuideAway()
    {
        await<GuideMcDlg>();
        app.tap(QPointF(640, 660));
    }
    bool shows(const QString& text) { return app.texts().contains(text); }
    // Joins the texts without a separator, so a face spread over several text fields is still
    // found; shows() needs one whole text to match.
    bool showsFace(int card, int face) { return app.texts().join("").contains(StudyCard::read(card)->textAt(face)); }
    // Only moves the clock on by a day; the tests start the app again afterwards to see the new
    // day.
    void sleepOneNight() { app.clock().setNow(app.clock().now().addDays(1)); }

    /// Downloads the first course and studies its first card.
    int studyOneCard()
    {
        // Returns the id of the course that is current after the card, which need not be the one
        // the app started with.
        app.launchToMainMenu();
        app.openMenu(Item::Learn, "btn1");
        await<GuideMcDlg>();
        press({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return});
        EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(1));
        return RecordInfo::getInstance().getCurCourseId();
    }
    void logIn()
    {
        app.launchToStartScreen();
        // Empties the toasts gathered so far, so that whatever a test takes after logIn() belongs
        // to this log-in alone.
        app.takeToasts();
        app.tap("start_btn");
        // The menu item alone is not enough: while the waiting dialog is open the log-in is still
        // at work, and a check made then would come too early.
        app.waitUntil([&] { return app.shows("item_mc") && !app.isOpen<WaitingDlg>(); });
    }
};

} // namespace

TEST_F(MainRoadJourney, ByPointerAlone)
{
    app.launchToStartScreen();
    app.tap("start_btn");
    await<ChangeNewUser>();
    app.tap("back_btn");
    tapGuideAway();

    app.openMenu(Item::Learn, "btn1");
    tapGuideAway();
    EXPECT_FALSE(RecordInfo::getInstance().getCurCourse()->isStarter());
    EXPECT_TRUE(shows("有6张新的卡片喽，快去学习吧！"));
    tap("ok");

    // Drops the earlier sounds, so that "bytes" below can only have come from opening the card.
    app.takeSounds();
    app.tap("card_1_1");
    tapGuideAway();
    EXPECT_THAT(app.takeSounds(), Contains("bytes")) << "the card speaks";
    tap("lm");
    EXPECT_THAT(app.playing().filter("/story/"), SizeIs(1));
    tap("lm");

    tap("autoBtn");
    await<VideoTV>();
    tapGuideAway();
    // Nothing is tapped meanwhile: auto play has to go on from card 1 to card 2 by itself.
    app.waitUntil([] { return Global::__curCardId == 2; }, 10min);
    tap("_backBtn");
    tap("_backBtn");
    EXPECT_FALSE(app.isOpen<CardPage>());
    // Card 2 counts as studied although only auto play opened it. The order of the two does not
    // matter here.
    EXPECT_THAT(CardInfo::getStudyCard(), UnorderedElementsAre(1, 2));
    tap("_homeBtn");
    tap("exit");

    app.openMenu(Item::Practise, "btn");
    app.wait(4s);
    // Both studied cards are due, and practice may begin with either.
    EXPECT_TRUE(showsFace(1, CHARACTER) || showsFace(2, CHARACTER));
    app.tap("rightBtn");
    app.wait(4s);
    EXPECT_TRUE(showsFace(1, SENTENCE) || showsFace(2, SENTENCE));
    tap("_backBtn");
    EXPECT_FALSE(app.isOpen<PracticeScene>());

    sleepOneNight();
    app.launchToMainMenu();
    app.openMenu(Item::Learn, "btn1");
    await<CommTsDlg>();
    // Two of the first day's six cards were studied, so 6 - 2 = 4 are left, and 4 + 3 = 7.
    EXPECT_TRUE(shows("有7张新的卡片喽，快去学习吧！")) << "four of yesterday's, and three more";
}

TEST_F(MainRoadJourney, ByKeysAlone)
{
    // Used on both days. Enter is held back until the clip "mc" has reached "start".
    const auto sitThroughIntroAndStart = [&] {
        app.launch();
        app.waitUntil([&] { return app.find<Clip>("mc")->isAt("start"); });
        app.press(Qt::Key_Return);
    };
    sitThroughIntroAndStart();
    await<ChangeNewUser>();
    press({Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return});
    await<GuideMcDlg>();
    // Right moves from the first card to the second before Enter opens it, which is why the checks
    // further down name card 2 and not card 1.
    press({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Right, Qt::Key_Return});
    EXPECT_TRUE(app.isOpen<CardPage>());
    press({Qt::Key_Escape, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return});
    EXPECT_THAT(app.playing().filter("/story/"), SizeIs(1)) << "the story plays";
    press({Qt::Key_Return, Qt::Key_Down});
    // Empties the sounds right before the key. The key goes through app.press() with a short wait,
    // not press(), so that the start of auto play is seen before a full second has gone by.
    app.takeSounds();
    app.press(Qt::Key_Return);
    app.wait(300ms);
    EXPECT_TRUE(Global::cardAutoPlay);
    EXPECT_THAT(app.takeSounds(), Contains("bytes")) << "the card reads itself";
    press({Qt::Key_Escape, Qt::Key_Right, Qt::Key_Return});
    EXPECT_FALSE(Global::cardAutoPlay);
    EXPECT_TRUE(app.isOpen<VideoTV>());
    // Goes back as often as it takes to leave the list of cards, however many screens lie above
    // it. The other two conditions end the loop if the app quits or the clock passes two minutes.
    while (app.isOpen<StudyScene>() && !app.hasQuit() && app.clock().elapsed() < 2min)
        press({Qt::Key_Escape});
    // Only the card that was opened is recorded; card 1 was passed over.
    EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(2));

    press({Qt::Key_Escape, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Right, Qt::Key_Return, Qt::Key_Return});
    app.wait(3s);
    EXPECT_TRUE(showsFace(2, CHARACTER));
    press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    app.wait(3s);
    EXPECT_TRUE(showsFace(2, SENTENCE));
    press({Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Escape});
    EXPECT_TRUE(app.hasQuit());

    sleepOneNight();
    sitThroughIntroAndStart();
    app.wait(2s);
    press({Qt::Key_Return, Qt::Key_Return});
    await<CommTsDlg>();
    // One of six cards was studied the day before: 6 - 1 = 5, and three new ones make 8.
    EXPECT_TRUE(shows("有8张新的卡片喽，快去学习吧！"));
}

TEST_F(MainRoadJourney, ACardStudiedJustBeforeAKillStaysStudiedThoughTheServerNeverHeardOfIt)
{
    // The fault is never healed, so the server cannot give the record back at the second log-in;
    // the card has to come from what the app stored itself.
    app.server.setFault("SetCardStudyRec", Fault::Stall);
    studyOneCard();
    logIn();
    EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(1));
}

TEST_F(MainRoadJourney, TheLogInFetchesAMissingCourseAndACutDownloadLosesNothing)
{
    const int course = studyOneCard();
    const int cards = CardInfo::total();
    // With the folder still there the log-in would have nothing to fetch, so the test stops if it
    // cannot be deleted.
    ASSERT_TRUE(AppFile::deleteDir(AppFile::getCourseFolder(course)));

    // The rounds build on each other: the first toast shows that the course is still missing after
    // the failed download before, and the last that this one failed too.
    for (const Fault fault : {Fault::Cut, Fault::Rubbish, Fault::Error}) {
        app.server.setFault(COURSE_FILES, fault);
        logIn();
        const QStringList toasts = app.takeToasts();
        EXPECT_TRUE(toasts.first().endsWith("课程数据不存在，正在下载...."));
        EXPECT_EQ(toasts.last(), DOWNLOAD_FAILED);
    }

    app.server.heal();
    logIn();
    EXPECT_TRUE(AppFile::isExistCourse(course));
    // The count was taken before the folder was deleted. Files on disk alone would not bring it
    // back.
    EXPECT_EQ(CardInfo::total(), cards) << "the course is loaded, not just downloaded";
    EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(1));
}

TEST_F(MainRoadJourney, TheLogInRenewsACourseThatHasMoved)
{
    const int course = studyOneCard();
    RecordInfo& record = RecordInfo::getInstance();
    // A copy, so the record keeps the old address until addServiceCourse() hands it the changed
    // row.
    CatalogueRow moved = *record.getServiceCourseById(course);
    moved.d_url += "?v=2";
    record.addServiceCourse(moved);
    // The renewal has to succeed even while this request fails.
    app.server.setFault("GetMemberInfo", Fault::Error);

    logIn();
    // value(0) gives an empty string if there was no toast, so the check fails instead of reading
    // past the end of the list.
    EXPECT_TRUE(app.takeToasts().value(0).endsWith("课程数据更新了，正在更新...."));
    EXPECT_EQ(RecordInfo::getInstance().getCurCourse()->d_url, moved.d_url);
    EXPECT_TRUE(AppFile::isExistCourse(course));
}
