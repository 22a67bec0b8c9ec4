/*
 * Deals the cards and runs the round. A tap or Enter turns a card, limitTaps() blocks the board
 * while two cards are up or turning, and judge() decides when a turn has ended. Equal cards leave
 * through takePair() and removeCard(), others go back through turnBack(). The listeners, timers
 * and tween callbacks of a round belong to _round, so unload() can stop them together.
 */
#include "ui/match/GameGridView.h"

#include "base/CustomEvent.h"
#include "platform/display/Tween.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "ui/widget/FocusUtil.h"
#include "utils/helpers/CommUtil.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int PADING_H = 40;
constexpr int ROWS = 2;
constexpr int MIN_COLUMNS = 2;
constexpr int MAX_COLUMNS = 4;
constexpr int WRONG_PAIRS_FOR_COMFORT = 5;
constexpr QPointF STAR_OFFSET{-40, -15};

} // namespace

// Sized for four columns with five gaps, whatever is dealt later: a width of 1000 gives (1000 -
// 200) / 4 = 200.
GameGridView::GameGridView(int w, int h) : BaseUI(w, h), _cardSize((w - (MAX_COLUMNS + 1) * PADING_H) / MAX_COLUMNS) {}

void GameGridView::load(QList<BiyibiHzInfo> datas)
{
    // Clears first, so a number of cards that is turned down below leaves an empty board.
    unload();
    const int columns = static_cast<int>(datas.size()) / ROWS;
    if (datas.size() % ROWS != 0 || columns < MIN_COLUMNS || columns > MAX_COLUMNS)
        return;

    // Centres the columns: at width 1000 with cards of 200, two columns take 400 plus 120 for
    // gaps, so the first card starts at 240 + 40 = 280, and 280 is left over on the right.
    const int left = (_width - columns * _cardSize - (columns + 1) * PADING_H) / 2 + PADING_H;
    const int gap = (_height - ROWS * _cardSize) / (ROWS + 1);
    for (int i = 0; const BiyibiHzInfo& data : CommUtil::randomArray(datas)) {
        deal(data, {left + i % columns * (_cardSize + PADING_H), gap + i / columns * (_cardSize + gap)});
        ++i;
    }
    ring(_cards.value(0));
    setKeyEnable(true);
}

void GameGridView::deal(const BiyibiHzInfo& data, QPoint corner)
{
    GameCard* const card = add<GameCard>(_cardSize, data).get();
    // A card is centred on its origin, so half its size is added to the corner.
    card->setPosition(corner + QPointF(_cardSize, _cardSize) / 2);
    _cards << card;
    _round.listen(*card, Pointer::Click, [this] { limitTaps(); });
    _round.listen(*card, CustomEvent::CARD_FLIPCOMPLETE, [this, card] { judge(*card); });
}

void GameGridView::unload()
{
    // Goes first, so that nothing pending can reach a card that is being removed.
    _round.cancelAll();
    _cards.clear();
    removeChildren();
    _prevCard = nullptr;
    _ringed = nullptr;
    _wrongInARow = 0;
    _hadWrongPair = false;
}

void GameGridView::setKeyEnable(bool enable)
{
    // The pointer mode is also what keyHandle() checks before Enter, so taps and Enter are blocked
    // together, while the arrows still move the ring.
    setPointerMode(enable ? PointerMode::Target : PointerMode::Ignored);
}

void GameGridView::keyHandle(const KeyEvent& e)
{
    if (!_ringed || !e.isUp())
        return;
    if (e.keyCode == Key::Enter) {
        // While two cards are up the board takes no taps, nor this.
        if (pointerMode() != PointerMode::Ignored) {
            _ringed->clickHandle();
            limitTaps();
        }
        return;
    }
    QList<QPointF> places;
    for (const GameCard* card : _cards)
        places << card->position();
    // The places are in the order of _cards, so the index found is also that of the card.
    if (const auto next = FocusUtil::nearestToward(e.keyCode, _ringed->position(), places))
        ring(_cards[*next]);
}

void GameGridView::ring(GameCard* card)
{
    _ringed = card;
    if (card)
        _focusRing->surround(*card);
    else
        _focusRing->hide();
}

void GameGridView::limitTaps()
{
    // A turning card counts before its face shows, so a quick third tap is kept out.
    const auto isInPlay = [](const GameCard* card) { return card->isOpen() || card->isFliping(); };
    setKeyEnable(std::ranges::count_if(_cards, isInPlay) < 2);
}

void GameGridView::judge(GameCard& card)
{
    dispatch(CustomEvent::CARD_FLIPCOMPLETE, {._info = &card});
    // Empties the memory in every case, and only a first open card fills it again. A card that is
    // tapped up and then down is therefore forgotten and cannot pair with itself.
    GameCard* const first = std::exchange(_prevCard, nullptr);
    // A card that has gone face down may free the board again. Two unequal cards stay up for half
    // a second before they turn back.
    if (!card.isOpen())
        limitTaps();
    else if (!first)
        _prevCard = &card;
    else if (card.equal(*first))
        takePair(*first, card);
    else
        _round.after(500ms, [this] { turnBack(); });
}

void GameGridView::takePair(GameCard& first, GameCard& second)
{
    SoundPlayer::playEffect("rightSou02");
    // Both cards stay in _cards, still open, until their tween is over, and so keep the board
    // blocked.
    for (GameCard* card : {&first, &second})
        tween(*card, 500ms, {.scale = 1.1}, _round.owned([this, card] { removeCard(*card); }));
    _wrongInARow = 0;
    dispatch(CustomEvent::GAME_HZ_FIND_COMPLETE, {._info = &second});
}

void GameGridView::turnBack()
{
    // The end of each turn comes back to judge(), which finds the card face down and lets the taps
    // through again.
    for (GameCard* card : _cards) {
        if (card->isOpen())
            card->Flip();
    }
    // Plays on the 5th, 10th and 15th wrong pair in a row. A right pair sets the count back to 0.
    if (++_wrongInARow % WRONG_PAIRS_FOR_COMFORT == 0)
        SoundPlayer::palyHDSound("false2");
    _hadWrongPair = true;
    SoundPlayer::playEffect("wrongSou01");
}

void GameGridView::removeCard(GameCard& card)
{
    Utils::playOnce(*this, makeSymbol("GameCardStar"), card.position() + STAR_OFFSET);
    _cards.removeOne(&card);
    // The place and the ring are noted while the card still exists, as both are needed after it
    // has gone.
    const QPointF place = card.position();
    const bool wasRinged = _ringed == &card;
    card.unload(); // It may be gone after this.
    if (wasRinged) {
        // On to the card nearest to it.
        const auto distance = [place](const GameCard* other) {
            // The squared distance is enough to find the nearest card.
            const QPointF step = other->position() - place;
            return QPointF::dotProduct(step, step);
        };
        // The ring may go to the other card of the pair first, and moves on when that one is
        // removed.
        ring(_cards.isEmpty() ? nullptr : *std::ranges::min_element(_cards, {}, distance));
    }
    limitTaps();
    if (!_cards.isEmpty())
        return;
    // Only the last card gets here. The sound is for a round without a single wrong pair, but the
    // event is sent either way.
    _round.after(800ms, [this] {
        if (!_hadWrongPair)
            SoundPlayer::palyHDSound("true4");
        dispatch(CustomEvent::GAME_TEST_COMPLETE);
    });
}
