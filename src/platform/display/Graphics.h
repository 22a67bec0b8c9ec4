#pragma once

#include "platform/display/Artwork.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <functional>
#include <span>
#include <vector>

/// A colour from 0xRRGGBB (higher bits are ignored) and an opacity.
QColor rgb(quint32 colour, double alpha = 1);

/// A vector drawing: shapes painted in the order they were added. Even a fully transparent shape takes the pointer.
class Graphics final : public Artwork {
public:
    struct Shape {
        QPainterPath path;
        QBrush fill;
        QPen line = Qt::NoPen;
        QTransform transform;
        double opacity = 1;
    };

    explicit Graphics(std::function<void()> changed = {}) : _changed(std::move(changed)) {}

    void clear();
    void add(Shape shape);

    void fillRect(const QRectF& rect, const QColor& colour, double cornerRadius = 0);
    void fillCircle(QPointF centre, double radius, const QColor& colour);
    void fillPath(const QPainterPath& path, const QColor& colour);
    /// Lines have round ends and joints.
    void strokeLine(QPointF from, QPointF to, const QColor& colour, double width);
    void strokeRect(const QRectF& rect, const QColor& colour, double width, double cornerRadius = 0);
    void strokePath(const QPainterPath& path, const QColor& colour, double width);

    bool isEmpty() const { return _shapes.empty(); }
    /// A copy that shares no path with this one: a path keeps what it learns of itself when painted or asked.
    Graphics deepCopy() const;

    QRectF bounds() const override { return _bounds; }
    bool contains(QPointF point) const override;
    void paint(QPainter& painter, Ink ink) const override;
    bool isWorthCaching() const override { return false; }
    /// A deep copy of the drawing as it is now.
    std::shared_ptr<const Artwork> copyForElsewhere() const override;
    QRectF opaqueArea() const override;
    bool isOnlyOutlines() const override { return true; }
    bool isRectangle() const override { return _shapes.size() == 1 && _shapes.front().isRectangle; }
    std::optional<QPainterPath> outline() const override;
    std::optional<QRectF> growthSince(quint64 earlier) const override;
    bool paintAdditionsSince(QPainter& painter, quint64 earlier) const override;

private:
    struct Entry : Shape {
        QRectF bounds;
        bool isRectangle;
        quint64 id; ///< The drawing's id once this shape was added.
    };

    /// The first `shapes` shapes as a mask's bitmap, for one scale and turn.
    struct Stencil {
        QTransform transform;
        QRect area;
        QImage image;
        size_t shapes = 0;
    };

    void noteChange();
    void paintShapes(QPainter& painter, std::span<const Entry> shapes, Ink ink) const;
    bool paintKeptStencil(QPainter& painter) const;

    std::vector<Entry> _shapes;
    QRectF _bounds;
    mutable Stencil _stencil;
    std::function<void()> _changed;
};
