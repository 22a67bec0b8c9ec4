/*
 * Ties the fifteen named clips of the movie to card views, by place. show() and hide() change what
 * a place displays, and cardAt() and placeOf() answer from that state. A hidden place keeps its
 * card loaded, so the same card can come back without loading.
 */
#include "app/study/GridCells.h"

#include "ui/widget/FocusRing.h"

namespace {

constexpr int OPEN = 1;
constexpr int LOCKED = 2;
constexpr double LOCKED_ALPHA = 0.45;
constexpr double CORNER_RADIUS = 26;

} // namespace

GridCells::GridCells(Clip& movie) : _movie(movie)
{
    for (int place = 0; place < DeckPager::CARD_MAX; ++place) {
        // Place 7 is row 2, column 3: "card_2_3".
        const QString name =
            QString("card_%1_%2").arg(place / DeckPager::COL_MAX + 1).arg(place % DeckPager::COL_MAX + 1);
        _cardArray[place] = {movie.child<Clip>(name), make<Card>()};
        _cardArray[place].clip->child("new_flg")->setOrnament(true);
    }
}

void GridCells::show(int place, int cardId, Look look)
{
    const auto& [clip, card] = _cardArray[place];
    clip->setVisible(true);
    clip->stopAt(look == Look::Locked ? LOCKED : OPEN);
    clip->child("new_flg")->setVisible(look == Look::New);
    if (card->id() != cardId) {
        card->unload();
        card->load(cardId, *clip);
    }
    card->setAlpha(look == Look::Locked ? LOCKED_ALPHA : 1);
}

void GridCells::hide(int place)
{
    _cardArray[place].clip->setVisible(false);
}

void GridCells::forgetCards()
{
    for (const Cell& cell : _cardArray)
        cell.card->unload();
}

int GridCells::cardAt(int place) const
{
    const auto& [clip, card] = _cardArray[place];
    // The card view of a hidden place still has its old id, so visibility decides.
    return clip->isVisible() ? card->id() : 0;
}

std::optional<int> GridCells::placeOf(const Node* node) const
{
    for (int place = 0; place < DeckPager::CARD_MAX; ++place) {
        if (_cardArray[place].clip.get() == node)
            return place;
    }
    return std::nullopt;
}

void GridCells::surround(int place, FocusRing& ring)
{
    ring.hide();
    const int belowTheBadges = _movie.indexOf(*_cardArray.front().clip);
    ring.surround(_movie, _cardArray[place].clip->bounds(), CORNER_RADIUS);
    // The ring goes to the index of the first cell, beneath that cell and its badge.
    _movie.insertChild(ring.ref(), belowTheBadges);
}
