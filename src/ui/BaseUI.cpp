/*
 * Gives views a background, whole-unit placement of children, tolerant lookups by name and a
 * ring-segment painter. The two setters go through the lookups, so a missing parent or child makes
 * them do nothing.
 */
#include "ui/BaseUI.h"

#include "ui/Global.h"

#include <cmath>

void BaseUI::setBackground(quint32 color, double alpha)
{
    _backgroudColor = color;
    _backgroudAlpha = alpha;
    onDraw();
}

void BaseUI::onDraw()
{
    graphics().fillRect(QRectF(0, 0, _width, _height), rgb(_backgroudColor, _backgroudAlpha));
}

void BaseUI::addUI(const Ref<Node>& sp, double x, double y, int order)
{
    if (!sp)
        return;
    // What is centred is the drawing, wherever its origin lies.
    const QPointF centred = QPointF(_width, _height) / 2 - (sp->bounds().center() - sp->position());
    // CENTER is compared before truncation, so exactly -1 cannot be used as a coordinate. In a
    // width of 1280, a drawing whose middle lies 50 right of its origin is placed at 590.
    sp->setPosition(std::trunc(x == CENTER ? centred.x() : x), std::trunc(y == CENTER ? centred.y() : y));
    // Order 0 also means on top, so this method cannot ask for the bottom place.
    if (order > 0)
        insertChild(sp, order);
    else
        addChild(sp);
}

Ref<Clip> BaseUI::getMovieClip(const Ref<Node>& parent, const QString& name)
{
    return parent ? parent->findChild<Clip>(name) : nullptr;
}

Ref<TextField> BaseUI::getTextField(const Ref<Node>& parent, const QString& name)
{
    return parent ? parent->findChild<TextField>(name) : nullptr;
}

void BaseUI::setMovieClipFrame(const Ref<Node>& parent, const QString& name, int frame)
{
    if (const auto clip = getMovieClip(parent, name); clip && frame <= clip->totalFrames())
        clip->stopAt(frame);
}

void BaseUI::setTextFieldText(const Ref<Node>& parent, const QString& name, const QString& text, int textSize)
{
    const auto field = getTextField(parent, name);
    if (!field)
        return;
    // The size changes only along with the font: a field already in ENFONT keeps its own, even
    // when textSize is given.
    if (TextFormat format = field->format(); format.font != Global::ENFONT) {
        format.font = Global::ENFONT;
        format.size = textSize > 0 ? textSize : format.size;
        field->setFormat(format);
    }
    field->setText(text);
}

void BaseUI::drawSolidArc(Node& drawObj, const QColor& color, QPointF center, double innerRadius, double outerRadius,
                          double startAngle, double arcAngle, int steps)
{
    // Exactly 360 passes unchanged, so a full ring stays full; 450 becomes 90 and -450 becomes
    // -90.
    const auto withinTurn = [](double angle) { return std::abs(angle) > 360 ? std::fmod(angle, 360) : angle; };
    const auto point = [&](double radius, int step) {
        const double angle = qDegreesToRadians(withinTurn(startAngle) + withinTurn(arcAngle) * step / steps);
        return center + radius * QPointF(std::cos(angle), std::sin(angle));
    };
    QPainterPath outline(point(innerRadius, 0));
    for (int step = 1; step <= steps; ++step)
        outline.lineTo(point(innerRadius, step));
    // Back along the outer edge from the far end, so that the outline does not cross itself.
    for (int step = steps; step >= 0; --step)
        outline.lineTo(point(outerRadius, step));
    outline.closeSubpath();
    drawObj.graphics().fillPath(outline, color);
}
