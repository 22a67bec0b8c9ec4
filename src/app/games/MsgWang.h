#pragma once

#include "app/games/QuestionList.h"
#include "app/home/MenuPopup.h"

/// The play menu: the four character games, two by two.
class MsgWang : public MenuPopup {
public:
    MsgWang();

    /// The characters of the studied cards, or of the first cards while none is studied, in a new order each time.
    static QuestionList testArr();

protected:
    void openChoice(int choice) override;
    void announce(int choice) override;
    bool actsWhileMoving(Key key) const override;
};
