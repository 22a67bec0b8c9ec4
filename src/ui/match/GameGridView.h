#pragma once

#include "ui/BaseUI.h"
#include "ui/match/GameCard.h"
#include "ui/widget/FocusRing.h"

/// The board of the card match: two rows of cards, of which the player may have two up at a time.
///
/// It passes on each card's "card_flipcomplete". After that it sends "game_hz_find_complete" with the card
/// that has completed a pair, and "game_test_complete" a moment after the last pair has left.
class GameGridView : public BaseUI {
public:
    GameGridView(int w, int h);

    /// Shuffles and deals 4, 6 or 8 cards; any other number deals none.
    void load(QList<BiyibiHzInfo> datas);
    /// Clears the board. Nothing of that round acts any more.
    void unload();
    void setKeyEnable(bool enable);
    /// The remote's way to play: the arrows move the ring from card to card, and Enter turns the one it is on,
    /// as a tap would.
    void keyHandle(const KeyEvent& e);

private:
    void deal(const BiyibiHzInfo& data, QPoint corner);
    void limitTaps();
    void judge(GameCard& card);
    void takePair(GameCard& first, GameCard& second);
    void turnBack();
    void removeCard(GameCard& card);
    void ring(GameCard* card);

    int _cardSize;
    QList<GameCard*> _cards;
    /// The one card that is up and waits for a second.
    GameCard* _prevCard = nullptr;
    int _wrongInARow = 0;
    bool _hadWrongPair = false;
    /// The card that wears the ring.
    GameCard* _ringed = nullptr;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    Owner _round;
};
