/*
 * Lays text out at one reference size and keeps a single factor, _scale, that converts to the
 * box's units. The constructor unifies line breaks, elides if asked, and calls arrange(), again at
 * smaller sizes while shrinking. arrange() empties the cached outline and glyph runs, which the
 * const getters fill again on demand, so a change to _layout must go through it. Box lengths are
 * divided by _scale on the way in, and results are multiplied by it on the way out.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

namespace {

/// All text is laid out at this one size and then scaled: sizes may be fractions, and each font is opened once.
constexpr int REFERENCE_SIZE = 64;
constexpr double ENDLESS = 1e6;
constexpr double SMALLEST_SIZE = 8;
constexpr double SHRINK_STEP = 0.95;

QFont referenceFont(const TextFormat& format)
{
    QFont font = fonts::font(format.font, REFERENCE_SIZE);
    // Spacing is given in box units: 2 at size 32 becomes 4 here, and the scale of 0.5 brings it
    // back to 2.
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing * REFERENCE_SIZE / format.size);
    return font;
}

double indent(Align align, double room)
{
    return align == Align::Left ? 0 : align == Align::Center ? room / 2 : room;
}

} // namespace

TextLayout::TextLayout(const QString& text, const TextFormat& format, const TextBox& box)
{
    TextFormat fitted = format;
    // The size is a divisor in the spacing, the elision width and, through _scale, the box width,
    // so it must not be zero.
    fitted.size = std::max(format.size, 1.0);
    QString lines = text;
    // The pair goes first, or it would count as two breaks. QTextLayout breaks at the line
    // separator, not at a newline character.
    lines.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
    if (box.overflow == Overflow::Elide && !box.wrap) {
        lines.replace(QChar::LineSeparator, ' ');
        lines = QFontMetricsF(referenceFont(fitted))
                    .elidedText(lines, Qt::ElideRight, box.width * REFERENCE_SIZE / fitted.size);
    }
    arrange(lines, fitted, box);

    // Height counts only from two lines on, so a single line shrinks for its width alone.
    const auto isTooLarge = [&] {
        return _size.width() > box.width + 0.5 || (lineCount() > 1 && _size.height() > box.height + 0.5);
    };
    // Size 40 goes to 38, then 36.1. The test precedes the step, so the last one may end just
    // below the limit: 8.2 becomes 7.79.
    while (box.overflow == Overflow::Shrink && fitted.size > SMALLEST_SIZE && isTooLarge()) {
        fitted.size *= SHRINK_STEP;
        arrange(lines, fitted, box);
    }
}

void TextLayout::arrange(const QString& text, const TextFormat& format, const TextBox& box)
{
    _scale = format.size / REFERENCE_SIZE;
    _runs.clear();
    _outline.clear();
    const QFont font = referenceFont(format);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(box.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    _layout.setText(text);
    _layout.setFont(font);
    _layout.setTextOption(option);

    const double boxWidth = box.width / _scale;
    double widest = 0;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        // The half unit keeps rounding from wrapping a line that just fits. Without wrapping, only
        // separators end a line.
        line.setLineWidth(box.wrap ? boxWidth + 0.5 : ENDLESS);
        widest = std::max(widest, line.naturalTextWidth());
    }
    _layout.endLayout();

    // Lines are spaced by the chosen font alone, so that a borrowed glyph does not move them.
    const QFontMetricsF metrics(font);
    const double pitch = metrics.height() + format.leading / _scale;
    const double height = metrics.height() + pitch * (lineCount() - 1);
    const double top = box.verticalAlign == VerticalAlign::Middle ? (box.height / _scale - height) / 2 : 0;
    for (int i = 0; i < lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        // Negative when the line is wider than the box: at 140 in 100, a centred line starts at
        // -20. Clip raises the room to 0, so the line's beginning stays visible.
        double room = boxWidth - line.naturalTextWidth();
        if (box.overflow == Overflow::Clip)
            room = std::max(room, 0.0);
        // A borrowed glyph can raise the line's own ascent; subtracting it keeps the baseline at
        // the chosen font's ascent below the line's top.
        line.setPosition({indent(format.align, room), top + i * pitch + metrics.ascent() - line.ascent()});
    }
    _size = QSizeF(widest, height) * _scale;
}

const QPainterPath& TextLayout::outline() const
{
    if (_outline.isEmpty()) {
        QPainterPath glyphs;
        for (const QGlyphRun& run : glyphRuns()) {
            const QRawFont font = run.rawFont();
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                glyphs.addPath(font.pathForGlyph(indexes[i]).translated(positions[i]));
        }
        _outline = QTransform::fromScale(_scale, _scale).map(glyphs);
        // With the odd-even rule, places where glyphs overlap would become holes.
        _outline.setFillRule(Qt::WindingFill);
    }
    return _outline;
}

QRectF TextLayout::inkBounds() const
{
    QRectF bounds;
    for (const QGlyphRun& run : glyphRuns())
        bounds |= run.boundingRect();
    return QTransform::fromScale(_scale, _scale).mapRect(bounds);
}

void TextLayout::drawGlyphs(QPainter& painter, const QColor& color) const
{
    painter.save();
    painter.scale(_scale, _scale);
    painter.setPen(color);
    for (const QGlyphRun& run : glyphRuns())
        painter.drawGlyphRun({}, run);
    painter.restore();
}

const QList<QGlyphRun>& TextLayout::glyphRuns() const
{
    if (_runs.isEmpty())
        _runs = _layout.glyphRuns();
    return _runs;
}

QRectF TextLayout::caretRect(int index) const
{
    QTextLine line = _layout.lineForTextPosition(index);
    // An index that lies in no line gets its caret on the last one.
    if (!line.isValid())
        line = _layout.lineAt(lineCount() - 1);
    return {line.cursorToX(index) * _scale, line.y() * _scale, 0, line.height() * _scale};
}

int TextLayout::indexAt(QPointF point) const
{
    point /= _scale;
    int number = 0;
    // Points above the text fall to the first line and points below it to the last; a gap between
    // lines belongs to the upper one.
    while (number + 1 < lineCount() && _layout.lineAt(number + 1).y() <= point.y())
        ++number;
    return _layout.lineAt(number).xToCursor(point.x());
}
