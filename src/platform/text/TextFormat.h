#pragma once

#include <QString>

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle };

/// What becomes of a text that is larger than its box.
enum class Overflow { Clip, Visible, Shrink, Elide };

struct TextFormat {
    QString font; ///< A name given to fonts::load().
    double size = 12;
    quint32 color = 0; ///< 0xRRGGBB
    Align align = Align::Left;
    bool bold = false;
    double letterSpacing = 0;
    double leading = 0; ///< Extra space between lines.
    double outlineWidth = 0;
    quint32 outlineColor = 0;

    bool operator==(const TextFormat&) const = default;
};

/// How a text sits in its box.
struct TextBox {
    double width = 100;
    double height = 100;
    bool wrap = false;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Overflow overflow = Overflow::Clip;

    bool operator==(const TextBox&) const = default;
};
