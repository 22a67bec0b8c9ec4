#pragma once

#include "platform/text/TextFormat.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>

/// A text broken into lines and placed in a box, with the box's corner as origin.
class TextLayout {
public:
    TextLayout(const QString& text, const TextFormat& format, const TextBox& box);

    /// The widest line by the height of all lines.
    QSizeF size() const { return _size; }
    int lineCount() const { return _layout.lineCount(); }

    /// The shapes of all glyphs.
    const QPainterPath& outline() const;
    /// Where the glyphs can paint.
    QRectF inkBounds() const;
    /// Paints the glyphs in one colour. Unless the painter turns them, this comes from cached bitmaps of glyphs and
    /// costs much less than filling the outline.
    void drawGlyphs(QPainter& painter, const QColor& color) const;

    /// The line that a caret before character `index` would be.
    QRectF caretRect(int index) const;
    int indexAt(QPointF point) const;

private:
    void arrange(const QString& text, const TextFormat& format, const TextBox& box);
    const QList<QGlyphRun>& glyphRuns() const;

    QTextLayout _layout;
    double _scale = 1; ///< From the layout's units to the box's.
    QSizeF _size;
    mutable QPainterPath _outline;
    mutable QList<QGlyphRun> _runs;
};
