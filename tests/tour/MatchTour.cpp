/*
 * Plays matches against a scripted opponent, whose messages are sent by the test itself. Both
 * kinds of match share leadIn, from the lobby to the open game, and finish, from the waiting
 * dialog to the result. Between the two, each test plays in its own way. Messages have to come in
 * the order the app expects, for a result is sent only once the waiting dialog is there.
 */
#include "app/match/BiyibiCutScene.h"
#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiScene.h"
#include "support/ScriptedMatch.h"
#include "ui/dialog/GameWaitingDlg.h"
#include "ui/match/GameCard.h"

namespace {

// Returns with the game scene open, which the callers need for their first move.
void leadIn(ScriptedMatch& app, const QString& kind)
{
    app.shoot(kind + "-lobby");
    app.agreeOnMatch(app.ANNA);
    app.waitFrames(96);
    app.shoot(kind + "-intro");
    app.waitFor<BiyibiCutScene>();
    app.wait(2s);
    app.shoot(kind + "-versus");
    app.waitFor<BiyibiGameScene>();
}

void finish(ScriptedMatch& app, const QString& kind, int opponentTimes)
{
    // Nothing more is played from here on, so the limit has to cover what is left of the match.
    app.waitFor<GameWaitingDlg>(130s);
    app.wait(2s);
    app.shoot(kind + "-waiting");
    app.sayResult(opponentTimes);
    app.wait(2s);
    app.shoot(kind + "-result-guide");
    app.wait(4s);
    app.shoot(kind + "-result");
    // The focus moves up for one picture and down again, so that callers get it back where it was.
    app.press(Qt::Key_Up);
    app.shoot(kind + "-result-rows-focused");
    app.press(Qt::Key_Down);
}

} // namespace

TEST(MatchTour, Menu)
{
    AppRig app;
    app.launchToMainMenu();
    app.openMenu(MenuCarousel::Item::Compare);
    app.shoot("match-menu");
}

TEST(MatchTour, Nearby)
{
    // The position comes from the dispatch further down, so the search stays pending until then
    // and can be photographed.
    ScriptedMatch app(BiyibiScene::CARD_MATCH, {.locator = Locator::Source::Fed});
    app.tap("pk_near");
    app.shoot("match-location-notice");
    app.tap("ok");
    app.waitFrames(20);
    app.shoot("match-nearby-searching");

    Locator::get().dispatch(Locator::Located, {.geohash = "wx4g0ec1"});
    QJsonArray players;
    for (int i = 0; const QString& name :
                    QString("朵朵 乐乐 爱写字的小熊猫 豆豆 果果 天天 妞妞 小石头 糖糖 安安 球球").split(' ')) {
        // The first seven players get a geohash that shares seven characters with our own, such as
        // wx4g0ec2 for i = 4, where 12 % 10 is 2. The other four share just wx4, a far larger
        // area. The last argument runs through 1 to 6 and starts again.
        players << app.player(app.ANNA + i, name, i < 7 ? "wx4g0ec" + QString::number(i * 3 % 10) : "wx4", i % 6 + 1);
        ++i;
    }
    app.say("get near user", {{"userlist", players}});
    app.shoot("match-nearby");
    app.say("pk request", {{"oppoentid", app.BEN}});
    app.wait(1s);
    app.shoot("match-challenge");
}

TEST(MatchTour, CardMatch)
{
    ScriptedMatch app(BiyibiScene::CARD_MATCH);
    leadIn(app, "match-cards");
    for (int round = 0; round < 3; ++round)
        app.playCardRound();
    app.wait(6s);
    // The fourth round is stopped halfway, so the board is photographed with cards turned and
    // others just tapped.
    app.turnTwoCards(true);
    app.tap(*app.cards().front());
    app.tap(*app.cards().back());
    app.waitFrames(11);
    app.shoot("match-cards-board");
    finish(app, "match-cards", 61'200);
    app.tap("resultBar");
    app.shoot("match-cards-explanation");
    app.tap("ok");

    // The match above counts as the first, so wins 2 and 3 are played here without pictures until
    // the last.
    for (int wins = 2; wins <= 3; ++wins) {
        app.tap("back");
        app.agreeOnMatch(app.ANNA);
        app.playMatch();
        app.sayResult(45'600);
    }
    app.wait(1800ms);
    app.shoot("match-third-win");
}

TEST(MatchTour, WritingMatch)
{
    ScriptedMatch app(BiyibiScene::WRITING_MATCH);
    leadIn(app, "match-writing");
    app.writeCharacter();
    app.wait(11'300ms);
    app.shoot("match-writing-drift");
    app.catchCharacter();
    // Strokes 0 and 1 follow the order. Stroke 5 then skips ahead and is tried twice, so the
    // picture shows more than a smooth run.
    for (const int stroke : {0, 1, 5, 5})
        app.traceStroke(stroke);
    app.wait(700ms);
    app.shoot("match-writing-tracing");
    finish(app, "match-writing", 58'400);
}
