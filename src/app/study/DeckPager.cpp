/*
 * Keeps the page and the selected place as plain numbers, and works out the cards from them. With
 * 32 cards, page 3 holds ids 31 and 32, and its place 2 is empty. Sideways moves set the column
 * first and leave the page change to previousPage() or nextPage(), which overwrite the place on
 * going round an end.
 */
#include "app/study/DeckPager.h"

#include <algorithm>

void DeckPager::open(int total)
{
    _total = total;
    _pageId = 1;
}

std::optional<int> DeckPager::cardAt(int place) const
{
    const int cardId = (_pageId - 1) * CARD_MAX + place + 1;
    return cardId <= _total ? std::optional(cardId) : std::nullopt;
}

void DeckPager::showPage(int page)
{
    _pageId = std::clamp(page, 1, pageMax());
}

void DeckPager::showPageOfCard(int cardId)
{
    showPage((cardId - 1) / CARD_MAX + 1);
}

void DeckPager::previousPage()
{
    if (_pageId > 1) {
        --_pageId;
    } else {
        _pageId = pageMax();
        _curItem = (_total - 1) % CARD_MAX;
    }
}

void DeckPager::nextPage()
{
    if (_pageId < pageMax()) {
        ++_pageId;
    } else {
        _pageId = 1;
        _curItem = 0;
    }
}

void DeckPager::selectLeft()
{
    if (column() > 0) {
        --_curItem;
    } else {
        // Place 5 goes on to place 9 of the page before, which is always full.
        _curItem += COL_MAX - 1;
        previousPage();
    }
}

void DeckPager::selectRight()
{
    if (column() < COL_MAX - 1 && cardAt(_curItem + 1)) {
        ++_curItem;
    } else {
        _curItem -= column();
        nextPage();
    }
}

bool DeckPager::selectUp()
{
    if (_curItem < COL_MAX)
        return false;
    _curItem -= COL_MAX;
    return true;
}

void DeckPager::selectDown()
{
    _curItem = (_curItem + COL_MAX) % CARD_MAX;
}

int DeckPager::knobOffset(int travel) const
{
    return pageMax() > 1 ? travel * (_pageId - 1) / (pageMax() - 1) : 0;
}

void DeckPager::moveBar(int pos, int trackWidth)
{
    const int step = trackWidth / pageMax();
    // A track narrower than the page count gives step 0; the second test then fails before `%`
    // could divide by it.
    if (pos > 0 && pos < step * pageMax() && pos % step != 0)
        _pageId = pos / step + 1;
}
