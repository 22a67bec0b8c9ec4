#pragma once

#include "app/home/MenuPopup.h"

/// The learn menu: the card grid, and the character finder.
class MsgXue : public MenuPopup {
public:
    MsgXue();

protected:
    void openChoice(int choice) override;
    void announce(int choice) override;
    QStringList idleTones() const override { return {"xyx01", "xyx02"}; }
};
