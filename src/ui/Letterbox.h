#pragma once

#include <QPointF>
#include <QSize>

/// How the design stage is fitted to a screen: stretched when the shapes are alike, else centred between bars.
struct Letterbox {
    static Letterbox fit(QSize screen);

    double scaleX = 1;
    double scaleY = 1;
    QPointF offset;
    bool hasBars = false;
};
