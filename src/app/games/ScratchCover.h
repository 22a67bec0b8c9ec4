#pragma once

#include "app/games/InkMap.h"

/// Keeps count of what has been scratched off the cover over a character. All places are on the page.
class ScratchCover {
public:
    static constexpr int RADIUS = 50;
    /// Scratches count only while the finger is in here.
    static constexpr QRectF AREA{380, 250, 530, 360};

    /// The cover lies over `extent`, and the character's picture has its corner at `inkCorner`.
    ScratchCover(const QRect& extent, InkMap ink, QPoint inkCorner);

    /// Takes off every cell that a circle round `centre` touches. False when all of them were off already.
    bool scratch(QPointF centre);

    /// Whether more than 85 % of the ink shows; never for a character without ink.
    bool showsEnough() const;

private:
    QRect _extent;
    InkMap _ink;
    QPoint _inkCorner;
    std::vector<quint8> _isOff;
    int _inkShown = 0;
};
