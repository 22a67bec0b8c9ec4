/*
 * Drives the parental dialog with simulated swipes, drags, keys and taps and checks how it ends.
 * The fixture's open() collects the bool that comes with each EXIT_SCENE event, so an empty list
 * means that nothing has ended yet, true that the gesture passed and false that it was refused.
 */
#include "ui/dialog/ParentalControlDlg.h"

#include "support/AppRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ParentalControlDlgTest : testing::Test {
    void open(int type)
    {
        app.owner().listen(*app.open<ParentalControlDlg>(type), CustomEvent::EXIT_SCENE,
                           [this](const CustomEvent& e) { results << e.info<bool>(); });
    }
    void SetUp() override { app.launchToStartScreen(); }

    AppRig app;
    QList<bool> results;
};

} // namespace

TEST_F(ParentalControlDlgTest, OnlyASwipeOrALongDragToTheRightPasses)
{
    open(ParentalControlDlg::STUDY_TIME_LOCK);
    for (const QPoint direction : {QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        app.swipe(direction);
    app.press(Qt::Key_Return);
    app.press(Qt::Key_Right);
    // These 120 units in 2 s are too slow for a swipe and too short for a long drag. The same way
    // in 200 ms passes below as a swipe, and 480 units in 3 s pass as a long drag.
    app.drag({500, 500}, {620, 500}, 2s);
    EXPECT_THAT(results, IsEmpty());

    app.drag({500, 500}, {620, 500}, 200ms);
    open(ParentalControlDlg::PARENTAL_GATE);
    app.drag({400, 520}, {880, 520}, 3s);
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(ParentalControlDlgTest, BackOrATapBesideTheGateRefuses)
{
    open(ParentalControlDlg::PARENTAL_GATE);
    app.press(Qt::Key_Escape);
    open(ParentalControlDlg::PARENTAL_GATE);
    app.tap(QPointF(40, 400));
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(ParentalControlDlgTest, TwoQuickBacksOnTheLockQuit)
{
    open(7);
    app.press(Qt::Key_Escape);
    // The pause parts the two presses, so each counts as a first one and brings its own toast. The
    // press further down follows the second without a pause and quits.
    app.wait(2100ms);
    app.press(Qt::Key_Escape);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_EXIT_APP, Global::STR_EXIT_APP));
    EXPECT_FALSE(app.hasQuit());

    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.hasQuit());
}

TEST(ParentalControlDlgOnIos, BackDoesNotQuit)
{
    AppRig app({.system = "ios"});
    app.launchToStartScreen();
    app.open<ParentalControlDlg>();
    app.press(Qt::Key_Escape);
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.hasQuit());
    EXPECT_TRUE(app.isOpen<ParentalControlDlg>());
}
