#pragma once

#include "app/home/MenuPopup.h"

/// The practise menu, which leads to the flash-card review.
class MsgLian : public MenuPopup {
public:
    MsgLian();

protected:
    void openChoice(int choice) override;
    void cameToRest() override;
    QStringList idleTones() const override { return {"lyl01", "lyl02"}; }
    bool keysPutOffIdleTone() const override { return false; }
};
