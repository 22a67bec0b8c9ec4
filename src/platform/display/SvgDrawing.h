#pragma once

#include "platform/core/Ref.h"
#include "platform/display/Graphics.h"

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <vector>

/// An SVG document as an artwork, one user unit to one unit. It is parsed when first needed, or ahead of that on
/// another thread.
class SvgDrawing final : public Artwork {
public:
    /// Whether `svg` is well formed, of bounded size and depth, and holds only shapes and gradients:
    /// nothing that could name a file, an address or another element to repeat.
    static bool isSafe(const QByteArray& svg);

    /// `svg` must have passed isSafe().
    explicit SvgDrawing(QByteArray svg);

    /// Has these parsed on helper threads, so that the first picture that shows them need not.
    static void parseAhead(std::vector<Ref<const SvgDrawing>> drawings);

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
    /// A copy of a parsed drawing, with shapes of its own; it counts as parsed.
    SvgDrawing(const SvgDrawing& parsed, Graphics shapes);
    /// Parses it now unless it has been, on any thread; meanwhile another thread that needs it waits.
    void parse() const;

    const Graphics& shapes() const
    {
        parse();
        return _shapes;
    }

    mutable std::once_flag _parsing;
    mutable std::atomic<bool> _isParsed = false;
    mutable QByteArray _source; ///< Emptied once parsed.
    mutable Graphics _shapes;
};
