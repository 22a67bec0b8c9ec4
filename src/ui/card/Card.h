#pragma once

#include "platform/display/Node.h"

/// One card of the current course, small, for the card grid: its two characters, each above its icon.
class Card : public Node {
public:
    /// Draws the card on top of `mc`, and makes that a button. False, changing nothing, when there is no such card.
    bool load(int cardId, Node& mc);
    void unload();

    /// 0 while it is not loaded.
    int id() const { return _id; }

private:
    void addCharAndImage(int side, const QString& hz, int size);

    int _id = 0;
};
