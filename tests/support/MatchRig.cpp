/*
 * Plays both kinds of two-player match through the app's own screens, from the menus to the last
 * round. playMatch() waits for the game scene, then repeats playCardRound() or writeCharacter() as
 * often as the match plan says. Those build on single moves that a test can also make itself. The
 * fixed waits are on the rig's clock, so they cost little real time.
 */
#include "support/MatchRig.h"

#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiScene.h"
#include "app/match/MatchPlan.h"
#include "support/Tracing.h"
#include "ui/match/GameCard.h"
#include "utils/web/UserInfo.h"

void MatchRig::enterLobby(int type)
{
    launchToMainMenu();
    Global::__userInfo->setNickname(NICKNAME);
    openMenu(MenuCarousel::Item::Compare, type == BiyibiScene::CARD_MATCH ? "btn1" : "btn2");
    // take() empties the topic, so the entries up to the connection are used up here.
    waitUntil([this] { return journal().take("match").contains("connected"); });
}

void MatchRig::waitForToast(const QString& text, Millis limit)
{
    waitUntil([&] { return takeToasts().contains(text); }, limit);
}

std::vector<Ref<GameCard>> MatchRig::cards()
{
    std::vector<Ref<GameCard>> cards;
    for (const auto& child : find("board")->children()) {
        if (auto card = std::dynamic_pointer_cast<GameCard>(child))
            cards.push_back(std::move(card));
    }
    return cards;
}

void MatchRig::turnTwoCards(bool arePair)
{
    const auto board = cards();
    const auto isWanted = [&](const auto& card) { return card->equal(*board.front()) == arePair; };
    tap(*board.front());
    // Begins at the second card, since the first would pair with itself.
    tap(**std::find_if(board.begin() + 1, board.end(), isWanted));
    waitUntil([this] { return find("board")->pointerMode() != PointerMode::Ignored; });
}

void MatchRig::playCardRound()
{
    wait(500ms);
    // The board is read afresh for each pair until no card is left on it.
    while (!cards().empty())
        turnTwoCards(true);
    wait(800ms);
}

void MatchRig::catchCharacter()
{
    tap("character");
    wait(850ms);
}

void MatchRig::traceStroke(int index)
{
    ::traceStroke(*this, *find<HanZiStrokes>("character"), index);
}

void MatchRig::writeCharacter()
{
    // Held for the whole writing, because find() would throw once the character has left the
    // stage.
    const auto character = find<HanZiStrokes>("character");
    catchCharacter();
    for (int stroke = 0; stroke < character->totals(); ++stroke)
        traceStroke(stroke);
    waitUntil([&] { return !character->isOnStage(); }, 2s);
}

void MatchRig::playMatch()
{
    waitFor<BiyibiGameScene>();
    if (BiyibiScene::isCardMatch()) {
        for (std::size_t round = 0; round < MatchPlan::CARD_ROUNDS.size(); ++round)
            playCardRound();
    } else {
        for (int round = 0; round < MatchPlan::CHARACTERS; ++round)
            writeCharacter();
    }
    wait(1100ms);
}
