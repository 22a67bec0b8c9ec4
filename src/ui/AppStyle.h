/*
 * Pairs each embedded font with its own defaults, such as centring for CHFONT and left alignment
 * for the others, so that callers name only what differs.
 */
#pragma once

#include "platform/text/TextFormat.h"
#include "ui/Global.h"

/// Text formats in the three embedded fonts.
class AppStyle {
public:
    AppStyle() = delete;

    static TextFormat getHzFormat(double hzSize, Align align = Align::Center, quint32 color = 0, double letterSpa = 0)
    {
        return {.font = Global::CHFONT, .size = hzSize, .color = color, .align = align, .letterSpacing = letterSpa};
    }

    static TextFormat getPyFormat(double pySize, Align align = Align::Left, quint32 color = 0)
    {
        return {.font = Global::PYFONT, .size = pySize, .color = color, .align = align};
    }

    static TextFormat getEngFormat(double size, Align align = Align::Left, bool bold = false, quint32 color = 0,
                                   double letterSpa = 0, double leading = 0)
    {
        // These values go by position, so their order must follow the members of TextFormat.
        return {Global::ENFONT, size, color, align, bold, letterSpa, leading};
    }
};
