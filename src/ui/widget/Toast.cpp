/*
 * Lays out a message once, in its constructor: text field first, then a box sized from the field,
 * then scale and position in the UI root.
 */
#include "ui/widget/Toast.h"

#include "platform/core/Trace.h"
#include "ui/BaseSprite.h"
#include "ui/Global.h"
#include "ui/Palette.h"

namespace {

constexpr double MARGIN = 10;
// With a margin on both sides, the box is at most 30 units narrower than the stage.
constexpr double WIDEST = Global::WIDTH - 50;
constexpr double PIXELS_ABOVE_BOTTOM = 20;
constexpr qsizetype LONGEST_TEXT = 400;

} // namespace

Toast::Toast(const QString& text)
{
    trace("toast", text);
    setName("toast");
    setPointerMode(PointerMode::Ignored);

    constexpr int SIZE = Global::DIALOG_TEXT_SIZE;
    // Longer texts are cut off without a mark.
    const auto field = BaseSprite::createTextEng(text.left(LONGEST_TEXT), SIZE, false, Align::Center, Palette::WHITE);
    // Allows one text size per character and one to spare, so short texts get a narrow box and
    // long ones wrap at WIDEST.
    field->setBox({.width = std::min(SIZE * static_cast<double>(text.size() + 1) + MARGIN, WIDEST),
                   .wrap = true,
                   .verticalAlign = VerticalAlign::Middle});
    // Must follow setBox(), since the width decides how many lines the text takes.
    field->setHeight(field->textHeight() + 5);
    field->setPosition(MARGIN, MARGIN);
    addChild(field);
    graphics().fillRect({0, 0, field->width() + 2 * MARGIN, field->height() + 2 * MARGIN}, rgb(Palette::BLACK, 0.8),
                        field->height() / 4);

    setScale(Global::__scaleX, Global::__scaleY);
    // The stage's size is multiplied by the same scales, but the distance from the bottom is not.
    setPosition((Global::WIDTH * Global::__scaleX - width()) / 2,
                Global::HEIGHT * Global::__scaleY - height() - PIXELS_ABOVE_BOTTOM);
}
