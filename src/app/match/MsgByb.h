#pragma once

#include "app/home/MenuPopup.h"

/// The compare menu: the card match or the writing match.
class MsgByb : public MenuPopup {
public:
    MsgByb();

protected:
    void openChoice(int choice) override;
};
