/*
 * Builds labels in three steps: a format from AppStyle, a field from makeLabel(), which turns
 * pointer input off, and a box. The ENFONT labels are measured first and sized after, while the
 * other two get a box computed from the font size alone.
 */
#include "ui/BaseSprite.h"

#include "ui/AppStyle.h"

namespace {

constexpr double SLACK = 10;

template <class Text, class... Args>
Ref<Text> makeLabel(const Args&... args)
{
    auto label = make<Text>(args...);
    label->setPointerMode(PointerMode::Ignored);
    return label;
}

} // namespace

Ref<TextField> BaseSprite::createTextEng(const QString& eng, double size, bool bold, Align algin, quint32 color,
                                         double letterSpa, double leading)
{
    auto field = makeLabel<TextField>(eng, AppStyle::getEngFormat(size, algin, bold, color, letterSpa, leading));
    // The field must exist before it can be measured, so the box comes second.
    field->setBox({field->textWidth() + SLACK, field->textHeight() + SLACK});
    return field;
}

Ref<RichText> BaseSprite::createTextEngHTML(const QString& eng, double size, bool bold, Align algin, double letterSpa)
{
    auto text = makeLabel<RichText>(eng, AppStyle::getEngFormat(size, algin, bold, 0, letterSpa));
    text->setWidth(text->textWidth() + SLACK);
    return text;
}

Ref<TextField> BaseSprite::createTextPy(const QString& py, double size, quint32 pyColor)
{
    // Four letters at size 30 get a box 60 wide and 60 high, whatever the glyphs measure.
    const TextBox box{static_cast<double>(py.size()) * size / 2, 2 * size, false, VerticalAlign::Top,
                      Overflow::Visible};
    return makeLabel<TextField>(py, AppStyle::getPyFormat(size, Align::Center, pyColor), box);
}

Ref<TextField> BaseSprite::createTextHz(const QString& hz, double size, quint32 hzColor, double letterSpa,
                                        bool wordWrap, Align algin)
{
    return makeLabel<TextField>(hz, AppStyle::getHzFormat(size, algin, hzColor, letterSpa),
                                TextBox{size, size, wordWrap});
}
