#pragma once

#include <optional>

/// Which page of a deck the card grid shows, and which of its places is selected.
/// Pages and cards count from 1; places count from 0, row by row.
class DeckPager {
public:
    static constexpr int ROW_MAX = 3;
    static constexpr int COL_MAX = 5;
    static constexpr int CARD_MAX = ROW_MAX * COL_MAX;

    /// Opens a deck of at least one card at its first page. The selection stays.
    void open(int total);

    int page() const { return _pageId; }
    int pageMax() const { return (_total + CARD_MAX - 1) / CARD_MAX; }
    /// The id of the card in that place; nothing for an empty place.
    std::optional<int> cardAt(int place) const;

    /// A page out of range counts as the nearest one.
    void showPage(int page);
    void showPageOfCard(int cardId);
    /// Both go round the ends of the deck, and then select the card at that end.
    void previousPage();
    void nextPage();

    int selection() const { return _curItem; }
    void select(int place) { _curItem = place; }
    /// Sideways, the selection goes on into the neighbouring page.
    void selectLeft();
    void selectRight();
    /// False in the top row.
    bool selectUp();
    void selectDown();

    /// How far along its `travel` the slider's knob stands.
    int knobOffset(int travel) const;
    /// Shows the page under `pos` on the slider's track. Each page has an equal whole number of units;
    /// the borders between them and the rest of the track belong to none.
    void moveBar(int pos, int trackWidth);

private:
    int column() const { return _curItem % COL_MAX; }

    int _total = 1;
    int _pageId = 1;
    int _curItem = 0;
};
