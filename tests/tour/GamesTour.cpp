/*
 * Plays through the character finder and the games as a user would, and takes a named picture at
 * each stage. Each test builds its own GameRig, so no test relies on where another one stopped.
 * Within a test the order matters: a tap needs the item that earlier steps brought up, and the
 * waits decide which moment of an animation a picture catches.
 */
#include "app/finder/FindfontPage.h"
#include "app/games/GlassPageTV.h"
#include "app/games/GuessPageTV.h"
#include "app/games/ShakePageTV.h"
#include "app/games/WipePageTV.h"
#include "support/GameRig.h"

namespace {

void shootAfter(GameRig& app, Millis time, const QString& name)
{
    app.wait(time);
    app.shoot(name);
}

} // namespace

TEST(GamesTour, Finder)
{
    GameRig app;
    app.start<FindfontPage>();
    app.press(Qt::Key_Right);
    app.shoot("finder-start");
    // The syllable is entered in parts, initial, final and tone, so this spells shān.
    app.spell("sh an 1");
    app.press(Qt::Key_Down);
    app.shoot("finder-found");
    app.press(Qt::Key_Return);
    app.shoot("finder-detail");
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Right);
    app.shoot("finder-detail-no-cartoon");
    app.press(Qt::Key_Escape);
    // Spells yè, a reading of the 业 tapped next.
    app.spell("y e 4");
    app.tap("hanziSp/业");
    app.shoot("finder-detail-idiom");
}

TEST(GamesTour, Menu)
{
    GameRig app;
    app.openMenu(MenuCarousel::Item::Play);
    app.shoot("games-menu");
}

TEST(GamesTour, Glass)
{
    GameRig app;
    app.start<GlassPageTV>();
    shootAfter(app, 600ms, "games-glass-start");
    app.closeHint();
    app.drag(GameRig::MIDDLE, {700, 290}, 200ms);
    app.shoot("games-glass-play");
    app.tap("nextBtn");
    shootAfter(app, 600ms, "games-glass-reveal");

    // The condition drives the game as well as testing it: each check presses Return once more
    // until the guide comes up. This avoids fixing the number of presses, and the minute keeps a
    // stuck game from running on.
    app.waitUntil(
        [&app] {
            app.press(Qt::Key_Return);
            return app.shows("StudyCompleteGuide");
        },
        1min);
    shootAfter(app, 1s, "games-list-complete");
    // The guide has to be gone before the next picture, or it would cover the review.
    app.waitWhileShown("StudyCompleteGuide");
    shootAfter(app, 600ms, "games-review");
}

TEST(GamesTour, Wipe)
{
    GameRig app;
    app.start<WipePageTV>();
    shootAfter(app, 600ms, "games-wipe-start");
    app.closeHint();
    app.drag({480, 400}, {760, 300}, 400ms);
    app.drag({760, 300}, {600, 560}, 400ms);
    app.shoot("games-wipe-play");
    app.tap("autoBtn");
    shootAfter(app, 600ms, "games-wipe-reveal");
}

TEST(GamesTour, Guess)
{
    GameRig app;
    // The page is kept because the answer has to be read from its question later on; the walk
    // itself does not fix which character is asked.
    const auto page = app.start<GuessPageTV>();
    shootAfter(app, 600ms, "games-guess-start");
    app.closeHint();
    shootAfter(app, 1300ms, "games-guess-321");
    // The countdown is waited out by its presence on the screen, so the 4400 ms count from its end
    // and not from the start of the page.
    app.waitWhileShown("Dao321");
    shootAfter(app, 4400ms, "games-guess-play");
    app.turnCards("stopBtn");
    app.pickCard(page->question().hz, false);
    app.shoot("games-guess-cards");
    app.pickCard(page->question().hz);
    shootAfter(app, 1s, "games-guess-reveal");

    app.startCountdown();
    // Waits for the sign itself and not for a fixed time. The two pictures then follow 800 ms and
    // 2100 ms after it appears.
    app.waitUntilShown("Fail");
    shootAfter(app, 800ms, "games-guess-time-up");
    shootAfter(app, 1300ms, "games-guess-cheer-up");
}

TEST(GamesTour, Shake)
{
    GameRig app;
    const auto page = app.start<ShakePageTV>();
    app.closeHint();
    app.shoot("games-shake-start");
    app.tap("shakeBtn");
    shootAfter(app, 700ms, "games-shake-draw");
    shootAfter(app, 3s, "games-shake-play");
    // The question is read only now, after the shake, so the half picked belongs to the character
    // on show.
    app.pickCard(GameRig::otherHalf(page->question().hz));
    shootAfter(app, 2s, "games-shake-reveal");
}
