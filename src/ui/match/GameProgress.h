#pragma once

#include "ui/BaseUI.h"

/// A bar of right and wrong marks. It fills from the left when it is wider than high, else from the bottom.
class GameProgress : public BaseUI {
public:
    GameProgress(int w, int h, int slots);

    /// Marks the first free slot, if there is one.
    void setProgress(bool isTrue);
    const QList<bool>& marks() const { return _marks; }

private:
    void paintSlot(qsizetype index, quint32 color);

    int _slots;
    QList<bool> _marks;
};
