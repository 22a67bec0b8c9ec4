/*
 * Visits the start screen, the main menu, its pop-ups, some dialogs and the calendar, and
 * photographs each of them. Pictures mostly go through shootAfter, which adds the common prefix to
 * their names. Later days are reached by moving the rig's clock, and loading states are held by
 * stalling the local server, so both can be photographed without real delays.
 */
#include "support/AppRig.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/dialog/ParentalControlDlg.h"
#include "ui/dialog/RepeatTimeDlg.h"

using Item = MenuCarousel::Item;

namespace {

void shootAfter(AppRig& app, Millis time, const QString& name)
{
    app.wait(time);
    app.shoot("home-" + name);
}

} // namespace

TEST(HomeTour, FirstVisit)
{
    AppRig app;
    app.launchToStartScreen();
    shootAfter(app, 500ms, "start");
    app.press(Qt::Key_Down);
    shootAfter(app, 100ms, "start-login-focused");
    app.tap("start_btn");
    shootAfter(app, 5s, "guide-first-visit");
    // The guide runs for a time not fixed here, so the walk waits for the dialog itself, then
    // gives it a second to settle.
    app.waitUntil([&] { return app.isOpen<ChangeNewUser>(); });
    shootAfter(app, 1s, "account-card");
    app.press(Qt::Key_Escape);
    shootAfter(app, 500ms, "guide-menu");
    app.press(Qt::Key_Escape);
    shootAfter(app, 100ms, "menu-learn");

    app.press(Qt::Key_Right);
    shootAfter(app, 1s, "guide-compare");
    app.press(Qt::Key_Escape);
    // The Right before the loop has already reached the first item. Each pass therefore takes its
    // picture before moving on, and swapping the two would give every picture the wrong name.
    for (const QString item : {"compare", "practise", "play"}) {
        shootAfter(app, 1s, "menu-" + item);
        app.press(Qt::Key_Right);
    }
    app.press(Qt::Key_Up);
    app.tap("bgsound_btn");
    shootAfter(app, 500ms, "menu-head-focused");
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Right);
    shootAfter(app, 500ms, "menu-messages-focused");
    app.swipe({1, 0});
    app.wait(1s);
    app.shoot("menu-after-swipe"); // The ring has left the top row for the carousel.
}

TEST(HomeTour, LaterDays)
{
    AppRig app;
    app.launchToMainMenu();
    // Moves the clock on from where it stands and logs in again in the same app, so the visits add
    // up and the account keeps its history.
    const auto comeBackAfter = [&](int days) {
        app.clock().setNow(app.clock().now().addDays(days));
        app.launchToStartScreen();
        app.tap("start_btn");
    };
    // Counting the first launch as day 1, these two calls lead to days 2 and 3, and the later jump
    // of three leads to day 6, with two days missed.
    comeBackAfter(1);
    comeBackAfter(1);
    shootAfter(app, 3600ms, "guide-third-day");
    comeBackAfter(3);
    shootAfter(app, 4s, "guide-back-again");
}

TEST(HomeTour, Popups)
{
    AppRig app;
    app.launchToMainMenu();
    app.openMenu(Item::Learn);
    shootAfter(app, 100ms, "popup-learn");
    app.tap("exit");
    app.wait(1s);
    app.openMenu(Item::Practise);
    shootAfter(app, 100ms, "popup-practise");
}

TEST(HomeTour, Dialogs)
{
    AppRig app;
    app.launchToMainMenu();
    // The dialog is already open when this is called, as it is made in the argument. Ending it
    // here keeps it out of the next dialog's picture.
    const auto visit = [&](const QString& name, const Ref<BaseScene>& dialog) {
        shootAfter(app, 500ms, name);
        dialog->endScene();
    };
    visit("lock", app.open<ParentalControlDlg>(ParentalControlDlg::STUDY_TIME_LOCK));
    visit("gate", app.open<ParentalControlDlg>(ParentalControlDlg::PARENTAL_GATE));
    visit("repeat-login", app.open<RepeatTimeDlg>("2026-03-10 08:30"));
}

TEST(HomeTour, Calendar)
{
    AppRig app;
    app.launchToMainMenu();
    // The stall has to be set before the tap, so that the request hangs and the calendar stays in
    // its loading state for the picture.
    app.server.setFault("getWordsEveryDay", LocalServer::Fault::Stall);
    app.tap("calendar_btn");
    shootAfter(app, 500ms, "calendar-loading");
    // Healed and left before the second visit, which needs its words to arrive.
    app.server.heal();
    app.tap("back");

    app.tap("calendar_btn");
    shootAfter(app, 1s, "calendar");
    app.tap("earlier");
    app.wait(1s);
    // The first turn back is given a second with the server answering. Only the next one is
    // stalled, so the picture shows a turn still waiting for its words.
    app.server.setFault("getWordsEveryDay", LocalServer::Fault::Stall);
    app.tap("earlier");
    shootAfter(app, 500ms, "calendar-turning");
}
