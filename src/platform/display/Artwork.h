#pragma once

#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <optional>

class QPainter;

/// Something paintable, in its own coordinates. Nodes show artworks; the renderer caches and compares them by id.
class Artwork {
public:
    /// Stencil paints every shape fully opaque, for use as a mask.
    enum class Ink { Colour, Stencil };

    virtual ~Artwork() = default;

    /// Equal ids mean an equal look.
    quint64 id() const { return _id; }

    virtual QRectF bounds() const = 0;
    virtual bool contains(QPointF point) const { return bounds().contains(point); }
    virtual void paint(QPainter& painter, Ink ink) const = 0;

    /// Whether copying a bitmap of it beats painting it again.
    virtual bool isWorthCaching() const { return true; }
    /// A copy to paint on another thread while this one goes on, sharing nothing that painting, asking or changing
    /// this one could change; none if it cannot be had.
    virtual std::shared_ptr<const Artwork> copyForElsewhere() const { return nullptr; }
    /// Whether painting such a copy needs fonts, which every thread opens for itself at a cost in memory.
    virtual bool needsFonts() const { return false; }
    /// A rectangle that it covers completely, so that nothing below needs painting.
    virtual QRectF opaqueArea() const { return {}; }
    /// Whether it paints only filled outlines, placed in fractions of a pixel, and so the same wherever the picture
    /// that it is painted on begins.
    virtual bool isOnlyOutlines() const { return false; }
    /// Whether its shape is just its bounds, which makes it a cheap mask.
    virtual bool isRectangle() const { return false; }
    /// Its shape, if it is one filled path and nothing more: as a mask it can then be filled with what shows through.
    virtual std::optional<QPainterPath> outline() const { return std::nullopt; }
    /// If it has only been added to since it had the id `earlier`: the area of the additions.
    virtual std::optional<QRectF> growthSince(quint64 /*earlier*/) const { return std::nullopt; }
    /// Paints only those additions, over a picture of it as it was: false, painting nothing, if there are none.
    virtual bool paintAdditionsSince(QPainter& /*painter*/, quint64 /*earlier*/) const { return false; }

protected:
    static quint64 freshId();
    quint64 _id = freshId();
};
