/*
 * Records shapes in a list and replays them on a painter, in colour or as the black stencil of a
 * mask. Each shape enters through add(), which stores its bounds, whether it is a plain rectangle
 * and a fresh id, so that painting and hit tests need not work them out again. Shapes are only
 * appended until clear() empties the list, so the ids tell growthSince() and paintAdditionsSince()
 * what came later, and the kept stencil needs only the newest shapes.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayList.h"

#include <QPainter>

#include <algorithm>

namespace {

QPainterPath rectanglePath(const QRectF& rect, double cornerRadius)
{
    QPainterPath path;
    // Held to half the shorter side: a radius of 30 on a 100 by 20 rectangle becomes 10.
    const double radius = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
    path.addRoundedRect(rect, radius, radius);
    return path;
}

bool hasLine(const Graphics::Shape& shape)
{
    return shape.line.style() != Qt::NoPen;
}

bool isPlainRectangle(const Graphics::Shape& shape)
{
    constexpr int CORNERS_AND_CLOSE = 5;
    // Transform types rise with complexity, so up to TxScale means moved or scaled but not turned.
    // Five elements could still be another four-sided shape, hence the comparison with a rebuilt
    // rectangle.
    return !hasLine(shape) && shape.transform.type() <= QTransform::TxScale &&
           shape.path.elementCount() == CORNERS_AND_CLOSE &&
           shape.path == rectanglePath(shape.path.controlPointRect(), 0);
}

QRectF boundsOf(const Graphics::Shape& shape)
{
    if (!hasLine(shape))
        return shape.transform.map(shape.path).boundingRect();
    // Round joints with flat or round ends stay within half the line's width of the path, so
    // widening its box is enough. Other joints and ends may reach further, so there the stroke
    // itself is built and measured.
    const bool isRound = shape.line.joinStyle() == Qt::RoundJoin && shape.line.capStyle() != Qt::SquareCap;
    if (!isRound)
        return shape.transform.map(QPainterPathStroker(shape.line).createStroke(shape.path)).boundingRect() |
               shape.transform.map(shape.path).boundingRect();
    const double reach = shape.line.widthF() / 2;
    return shape.transform.mapRect(shape.path.boundingRect().adjusted(-reach, -reach, reach, reach));
}

} // namespace

QColor rgb(quint32 colour, double alpha)
{
    QColor result = QColor::fromRgb(colour);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

void Graphics::clear()
{
    _shapes.clear();
    _bounds = {};
    // The stencil counts the shapes it holds; kept past this point, it would show old shapes and
    // skip new ones.
    _stencil = {};
    noteChange();
}

void Graphics::add(Shape shape)
{
    // Comes first because the entry stores the fresh id; the callback therefore runs before the
    // shape is in the list.
    noteChange();
    const QRectF bounds = boundsOf(shape);
    const bool isRectangle = isPlainRectangle(shape);
    _shapes.push_back({std::move(shape), bounds, isRectangle, _id});
    _bounds |= bounds;
}

void Graphics::fillRect(const QRectF& rect, const QColor& colour, double cornerRadius)
{
    fillPath(rectanglePath(rect, cornerRadius), colour);
}

void Graphics::fillCircle(QPointF centre, double radius, const QColor& colour)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    fillPath(path, colour);
}

void Graphics::fillPath(const QPainterPath& path, const QColor& colour)
{
    add({.path = path, .fill = colour});
}

void Graphics::strokeLine(QPointF from, QPointF to, const QColor& colour, double width)
{
    QPainterPath path(from);
    path.lineTo(to);
    strokePath(path, colour, width);
}

void Graphics::strokeRect(const QRectF& rect, const QColor& colour, double width, double cornerRadius)
{
    strokePath(rectanglePath(rect, cornerRadius), colour, width);
}

void Graphics::strokePath(const QPainterPath& path, const QColor& colour, double width)
{
    add({.path = path, .line = QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)});
}

// Copies of a QPainterPath share their data, so each path is rebuilt from its elements; addPath()
// does not bring the fill rule along. The ids stay the same, while the callback and the kept
// stencil are left behind.
Graphics Graphics::deepCopy() const
{
    Graphics copy;
    copy._shapes = _shapes;
    for (Entry& shape : copy._shapes) {
        QPainterPath own;
        own.setFillRule(shape.path.fillRule());
        own.addPath(shape.path);
        shape.path = std::move(own);
    }
    copy._bounds = _bounds;
    copy._id = _id;
    return copy;
}

std::shared_ptr<const Artwork> Graphics::copyForElsewhere() const
{
    return std::make_shared<Graphics>(deepCopy());
}

bool Graphics::contains(QPointF point) const
{
    return _bounds.contains(point) && std::ranges::any_of(_shapes, [point](const Entry& shape) {
               if (!shape.bounds.contains(point))
                   return false;
               const QPointF local = shape.transform.inverted().map(point);
               return (shape.fill.style() != Qt::NoBrush && shape.path.contains(local)) ||
                      (hasLine(shape) && QPainterPathStroker(shape.line).createStroke(shape.path).contains(local));
           });
}

void Graphics::paint(QPainter& painter, Ink ink) const
{
    if (ink == Ink::Colour || !paintKeptStencil(painter))
        paintShapes(painter, _shapes, ink);
}

/// A mask that grows shape by shape, as under a scratching finger, would get ever slower to paint.
/// So one of many shapes is kept as a bitmap, and only the new shapes are painted into that.
bool Graphics::paintKeptStencil(QPainter& painter) const
{
    constexpr size_t MANY_SHAPES = 16;
    constexpr qint64 MOST_PIXELS = qint64{3840} * 2160;
    const QTransform base = painter.worldTransform();
    // Leaves out the position, so that a mask that only moves keeps its bitmap.
    const QTransform shape(base.m11(), base.m12(), base.m21(), base.m22(), 0, 0);
    const QRect area = pixelArea(shape, _bounds);
    if (_shapes.size() < MANY_SHAPES || area.isEmpty() || qint64{area.width()} * area.height() > MOST_PIXELS)
        return false;

    if (_stencil.transform != shape || _stencil.image.isNull()) {
        _stencil = {shape, area, QImage(area.size(), QImage::Format_ARGB32_Premultiplied)};
        _stencil.image.fill(Qt::transparent);
    } else if (_stencil.area != area) {
        // Keeps what is painted when the drawing's box changes. If the area began at x = 10 and
        // now begins at 5, the copy starts at -5 and the five columns that the old image lacks
        // come out transparent.
        _stencil.image = _stencil.image.copy(area.translated(-_stencil.area.topLeft()));
        _stencil.area = area;
    }
    {
        QPainter adder(&_stencil.image);
        adder.setRenderHint(QPainter::Antialiasing);
        adder.setWorldTransform(shape * QTransform::fromTranslate(-area.x(), -area.y()));
        // Takes the old count and stores the new one: with 20 shapes held and 23 in the list, only
        // the last three are painted.
        paintShapes(adder, std::span(_shapes).subspan(std::exchange(_stencil.shapes, _shapes.size())), Ink::Stencil);
    }

    painter.resetTransform();
    painter.drawImage(area.topLeft() + QPoint(qFloor(base.dx()), qFloor(base.dy())), _stencil.image);
    painter.setWorldTransform(base);
    return true;
}

void Graphics::paintShapes(QPainter& painter, std::span<const Entry> shapes, Ink ink) const
{
    const QTransform base = painter.worldTransform();
    const double opacity = painter.opacity();
    // Read before any shape's transform is set, so that the clip is in the same coordinates as the
    // shapes' bounds.
    const QRectF wanted = painter.hasClipping() ? painter.clipBoundingRect().adjusted(-2, -2, 2, 2) : _bounds;
    const bool isStencil = ink == Ink::Stencil;

    for (const Entry& shape : shapes) {
        if (!shape.bounds.intersects(wanted))
            continue;
        painter.setWorldTransform(shape.transform * base);
        painter.setOpacity(isStencil ? 1 : opacity * shape.opacity);
        // In a stencil even a transparent fill becomes solid black.
        const QBrush fill = isStencil && shape.fill.style() != Qt::NoBrush ? QBrush(Qt::black) : shape.fill;
        const bool isSolid = fill.style() == Qt::SolidPattern;
        if (isSolid && shape.isRectangle) {
            // Snapped to pixels: much faster, and neighbouring rectangles leave no seam.
            painter.setRenderHint(QPainter::Antialiasing, base.isRotating());
            if (fill.color().alpha() > 0)
                painter.fillRect(shape.path.controlPointRect(), fill);
            painter.setRenderHint(QPainter::Antialiasing);
        } else if (fill.style() != Qt::NoBrush) {
            painter.fillPath(shape.path, fill);
        }
        if (hasLine(shape)) {
            QPen line = shape.line;
            if (isStencil)
                line.setColor(Qt::black);
            painter.strokePath(shape.path, line);
        }
    }
    painter.setWorldTransform(base);
    painter.setOpacity(opacity);
}

QRectF Graphics::opaqueArea() const
{
    if (_shapes.empty())
        return {};
    // A plain rectangle fills its bounds exactly, and shapes painted over it cannot make it less
    // opaque.
    const Entry& ground = _shapes.front();
    return ground.isRectangle && ground.fill.isOpaque() && ground.opacity == 1 ? ground.bounds : QRectF();
}

std::optional<QPainterPath> Graphics::outline() const
{
    if (_shapes.size() != 1 || hasLine(_shapes.front()) || _shapes.front().fill.style() == Qt::NoBrush)
        return std::nullopt;
    return _shapes.front().transform.map(_shapes.front().path);
}

// Goes back from the newest shape. With ids 5, 8 and 9, asking for 8 gives the bounds of 9, and
// asking for 9 an empty rectangle. An id that no shape holds, such as one from before clear(),
// gives nullopt.
std::optional<QRectF> Graphics::growthSince(quint64 earlier) const
{
    QRectF growth;
    for (auto shape = _shapes.rbegin(); shape != _shapes.rend(); ++shape) {
        if (shape->id == earlier)
            return growth;
        growth |= shape->bounds;
    }
    return std::nullopt;
}

bool Graphics::paintAdditionsSince(QPainter& painter, quint64 earlier) const
{
    for (auto shape = _shapes.rbegin(); shape != _shapes.rend(); ++shape) {
        if (shape->id == earlier) {
            // The distance to rend() is the index after the match: with the second of three shapes
            // matched it is 2, so only the third is painted.
            paintShapes(painter, std::span(_shapes).subspan(_shapes.rend() - shape), Ink::Colour);
            return true;
        }
    }
    return false;
}

void Graphics::noteChange()
{
    _id = freshId();
    if (_changed)
        _changed();
}
