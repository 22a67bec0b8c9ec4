/*
 * Shows a character in a text field cut to the rounded size of its text, which can also be drawn
 * off screen to find its ink.
 */
#include "app/games/BigCharacter.h"

#include "ui/AppStyle.h"

namespace {

constexpr int SIZE = 400;

} // namespace

BigCharacter::BigCharacter(const QString& hz, quint32 color)
    : TextField(hz, AppStyle::getHzFormat(SIZE, Align::Center, color))
{
    setName("character");
    setBox({std::round(textWidth()), std::round(textHeight())});
}

void BigCharacter::centreOn(QPointF centre)
{
    setPosition((centre - localBounds().center()).toPoint());
}

InkMap BigCharacter::ink() const
{
    QImage picture(localBounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which could pass for ink.
    picture.fill(Qt::transparent);
    drawInto(picture);
    return InkMap(picture);
}
