/*
 * Goes through a course as a learner does: the download, the grid of cards, a single card and the
 * practice afterwards. openCourse gets past the download and the two dialogs that greet a new
 * course, for the tests that begin on the grid. Pictures go through shootAfter, which waits first
 * and adds the prefix. Where the time is unknown the tests wait for a scene to open, and count
 * seconds only after that.
 */
#include "app/study/CardPage.h"
#include "app/study/PracticeScene.h"
#include "app/study/StudyScene.h"
#include "support/AppRig.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/TishiDlg.h"
#include "utils/store/CardInfo.h"
#include "utils/web/UserInfo.h"

using Item = MenuCarousel::Item;

namespace {

void shootAfter(AppRig& app, Millis time, const QString& name)
{
    app.wait(time);
    app.shoot("study-" + name);
}

/// The first course's grid, past its guide and its message of new cards.
void openCourse(AppRig& app)
{
    // The grid is reached by a fixed order: the guide opens first and is closed with Escape, and
    // the message of new cards follows and is closed with Return. Either key sent too early would
    // go to the wrong scene.
    app.openMenu(Item::Learn, "btn1");
    // The long limit is there for the course's files, which are fetched before the guide can open.
    app.waitUntil([&] { return app.isOpen<GuideMcDlg>(); }, 2min);
    app.press(Qt::Key_Escape);
    app.waitUntil([&] { return app.isOpen<CommTsDlg>(); });
    app.press(Qt::Key_Return);
    app.wait(1s);
}

} // namespace

TEST(StudyTour, Downloading)
{
    AppRig app;
    app.launchToMainMenu();
    // Has to be set before the menu opens the course; the download then hangs and stays on the
    // screen.
    app.server.setFault("upload/course/", LocalServer::Fault::Stall);
    app.openMenu(Item::Learn, "btn1");
    shootAfter(app, 500ms, "downloading");
}

TEST(StudyTour, CourseOffered)
{
    AppRig app;
    app.launchToMainMenu();
    // Unlike a stall, an error lets each try end, so the app can go on to what it offers after
    // failures.
    app.server.setFault("upload/course/", LocalServer::Fault::Error);
    app.openMenu(Item::Learn);
    // The fault stays set throughout, so trying again cannot succeed. The second after each press
    // leaves time for the failure to be shown before Return is sent again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        app.press(Qt::Key_Return);
        app.wait(1s);
    }
    shootAfter(app, 500ms, "course-offered");
}

TEST(StudyTour, Grid)
{
    AppRig app;
    app.launchToMainMenu();
    app.openMenu(Item::Learn, "btn1");
    app.waitUntil([&] { return app.isOpen<GuideMcDlg>(); }, 2min);
    shootAfter(app, 1s, "grid-guide");
    app.press(Qt::Key_Escape);
    shootAfter(app, 300ms, "grid-new-cards");
    // Closes the message of new cards; the Right after it then goes to the grid and not to the
    // message.
    app.press(Qt::Key_Return);
    app.press(Qt::Key_Right);
    shootAfter(app, 3s, "grid");
    app.tap("card_2_3");
    shootAfter(app, 300ms, "grid-tomorrow");
    app.press(Qt::Key_Return);
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Up);
    shootAfter(app, 300ms, "grid-home-focused");
    app.press(Qt::Key_Right);
    shootAfter(app, 300ms, "grid-course-focused");
    app.tap("_courseBtn");
    shootAfter(app, 500ms, "course-choice");
}

TEST(StudyTour, Card)
{
    AppRig app;
    app.launchToMainMenu();
    openCourse(app);

    app.tap("card_1_1");
    app.waitUntil([&] { return app.isOpen<GuideMcDlg>(); });
    shootAfter(app, 500ms, "card-guide");
    app.press(Qt::Key_Escape);
    shootAfter(app, 4s, "card");
    // Each picture depends on where the last press left the focus. Up reaches the pinyin, two
    // Downs lead back and on to the picture, and Up, Left, Up reach the story. The last Down and
    // Right undo that way.
    app.press(Qt::Key_Up);
    shootAfter(app, 300ms, "card-pinyin-focused");
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Down);
    shootAfter(app, 300ms, "card-picture-focused");
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Left);
    app.press(Qt::Key_Up);
    shootAfter(app, 300ms, "card-story-focused");
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Right);
    app.tap("lm");
    shootAfter(app, 1s, "card-story");
    // Tapped again to put the story away before the picture is opened.
    app.tap("lm");
    app.tap("imge");
    shootAfter(app, 500ms, "card-pictures");

    Global::__userInfo->_lockmode = 1;
    // Makes the course's last card the current one, so a single tap on the next button runs past
    // the end without going through all the cards.
    Global::__curCardId = CardInfo::total();
    app.tap("_nextBtn");
    app.waitUntil([&] { return app.isOpen<TishiDlg>(); });
    shootAfter(app, 500ms, "card-course-end");
}

TEST(StudyTour, Review)
{
    AppRig app;
    app.launchToMainMenu();
    app.openMenu(Item::Practise, "btn");
    app.waitUntil([&] { return app.isOpen<PracticeScene>(); });
    shootAfter(app, 2s, "review-picture");
    // The waits add up, so this picture is taken 4 s after the scene has opened.
    shootAfter(app, 2s, "review-character");
    app.tap("rightBtn");
    shootAfter(app, 2s, "review-sentence");
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    app.tap("okBtn");
    shootAfter(app, 500ms, "review-automatic");
}

TEST(StudyTour, ReviewDone)
{
    AppRig app;
    app.launchToMainMenu();
    openCourse(app);
    // A card is opened and left again before the practice, so there is something studied to
    // review.
    app.tap("card_1_1");
    app.waitUntil([&] { return app.isOpen<CardPage>(); });
    app.wait(1s);
    // Goes on until only the bottom scene is left, since a guide may lie over the card page and
    // the number of Escapes is not fixed. The wait lets a closing scene go before the scenes are
    // counted again.
    while (BaseScene::getSceneTotals() > 1) {
        app.press(Qt::Key_Escape);
        app.wait(1500ms);
    }

    app.openMenu(Item::Practise, "btn");
    app.waitUntil([&] { return app.isOpen<PracticeScene>(); });
    app.wait(4s);
    for (int face = 0; face < 4; ++face) {
        app.tap("rightBtn");
        app.wait(2s);
    }
    // Taken before the dialog that offers more comes up and covers the finished review.
    shootAfter(app, 600ms, "review-done");
    app.waitUntil([&] { return app.isOpen<TishiDlg>(); });
    shootAfter(app, 500ms, "review-more");
}
