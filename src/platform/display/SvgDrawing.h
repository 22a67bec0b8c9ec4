#pragma once

#include "platform/display/Graphics.h"

#include <QByteArray>

/// An SVG document as an artwork, one user unit to one unit. It is parsed when first needed.
class SvgDrawing final : public Artwork {
public:
    /// Whether `svg` is well formed, of bounded size and depth, and holds only shapes and gradients:
    /// nothing that could name a file, an address or another element to repeat.
    static bool isSafe(const QByteArray& svg);

    /// `svg` must have passed isSafe().
    explicit SvgDrawing(QByteArray svg);

    QRectF bounds() const override { return shapes().bounds(); }
    bool contains(QPointF point) const override { return shapes().contains(point); }
    void paint(QPainter& painter, Ink ink) const override { shapes().paint(painter, ink); }
    bool isWorthCaching() const override { return !isRectangle(); }
    /// Once parsed, which bounds() makes sure of.
    std::shared_ptr<const Artwork> copyForElsewhere() const override;
    QRectF opaqueArea() const override { return shapes().opaqueArea(); }
    bool isRectangle() const override { return shapes().isRectangle(); }
    std::optional<QPainterPath> outline() const override { return shapes().outline(); }

private:
    const Graphics& shapes() const;

    mutable QByteArray _source; ///< Emptied once parsed.
    mutable Graphics _shapes;
};
