/*
 * Stretches the design over screens of nearly its shape and centres it, evenly scaled, on others.
 */
#include "ui/Letterbox.h"

#include "ui/Global.h"

#include <cmath>

Letterbox Letterbox::fit(QSize screen)
{
    constexpr double DESIGN_RATIO = static_cast<double>(Global::WIDTH) / Global::HEIGHT;
    constexpr double TOLERANCE = 0.17;
    const double width = screen.width();
    const double height = screen.height();
    if (std::abs(width / height - DESIGN_RATIO) < TOLERANCE)
        return {width / Global::WIDTH, height / Global::HEIGHT};

    // For 1280x800, 1.6 is too far from 1.78: the scale is min(1, 1.11) = 1, the offset (0, 40).
    const double scale = std::min(width / Global::WIDTH, height / Global::HEIGHT);
    return {scale, scale, QPointF(width - Global::WIDTH * scale, height - Global::HEIGHT * scale) / 2, true};
}
