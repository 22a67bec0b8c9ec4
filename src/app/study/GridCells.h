#pragma once

#include "app/study/DeckPager.h"
#include "platform/movie/Clip.h"
#include "ui/card/Card.h"

#include <array>

class FocusRing;

/// The fifteen cells of the card grid's movie, each with the card view that it keeps from page to page.
class GridCells {
public:
    enum class Look { Locked, New, Studied };

    explicit GridCells(Clip& movie);

    /// Draws the card anew only when the place held another.
    void show(int place, int cardId, Look look);
    void hide(int place);
    /// For another course, whose cards have the same ids.
    void forgetCards();

    /// 0 when the place shows no card.
    int cardAt(int place) const;
    /// Nothing when `node` is no cell.
    std::optional<int> placeOf(const Node* node) const;

    /// Rings a place, even an empty one.
    void surround(int place, FocusRing& ring);

private:
    struct Cell {
        Ref<Clip> clip;
        Ref<Card> card;
    };

    Clip& _movie;
    std::array<Cell, DeckPager::CARD_MAX> _cardArray;
};
