/*
 * Lays out a text in a box, paints it with outline and bold and, once made editable, takes typing
 * and shows a caret. A change to text, format or box ends in relayout(), which drops the cached
 * layout and look; both are rebuilt from shownText() when next asked for. Scrolling drops the look
 * alone. Typing and deleting meet in replace(), caret moves in moveCaret(), which also scrolls and
 * restarts the blinking. Bold or outlined text is painted from widened bitmaps while upright and
 * from strokes when turned.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/text/Halo.h"
#include "platform/text/TextLayout.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

constexpr auto BLINK_PERIOD = 530ms;
constexpr double CARET_WIDTH = 3;
constexpr QChar MASK_DOT = u'•';

/// A laid-out text as it shows through its box.
class TextLook final : public Artwork {
public:
    /// Equal texts in equal formats, boxes and places look the same, and so share their bitmaps in the renderer:
    /// a screen opened again finds them still cached. `sameLook` tells which those are.
    TextLook(QString text, Ref<const TextLayout> layout, TextFormat format, const TextBox& box, QPointF scroll,
             std::optional<QRectF> clip, quint64 sameLook)
        : _text(std::move(text)), _layout(std::move(layout)), _format(std::move(format)), _box(box), _scroll(scroll),
          _clip(clip)
    {
        constexpr quint64 CONTENT_ID = quint64{1} << 62;
        _id = CONTENT_ID | (sameLook & (CONTENT_ID - 1));
        // Generous by half the boldness: at size 30, bold, with an outline of 2, the ink reaches
        // 2.5 beyond the glyphs and this allows 3.
        const double reach = _format.outlineWidth + boldness();
        _bounds = _layout->inkBounds().translated(-scroll).adjusted(-reach, -reach, reach, reach);
        if (_clip)
            _bounds &= *_clip;
    }

    QRectF bounds() const override { return _bounds; }

    /// Glyphs hold fonts that serve one thread alone, so the copy lays its text out again where it is painted.
    std::shared_ptr<const Artwork> copyForElsewhere() const override
    {
        auto copy = std::make_shared<TextLook>(*this);
        copy->_layout.reset();
        return copy;
    }
    bool needsFonts() const override { return true; }

    void paint(QPainter& painter, Ink) const override
    {
        if (_layout)
            paintLayout(painter, *_layout);
        else
            paintLayout(painter, TextLayout(_text, _format, _box));
    }

private:
    void paintLayout(QPainter& painter, const TextLayout& layout) const
    {
        painter.save();
        // The clip is in the coordinates of the box, so it goes in before the scroll moves the
        // text.
        if (_clip)
            painter.setClipRect(*_clip, Qt::IntersectClip);
        painter.translate(-_scroll);
        if (painter.worldTransform().type() > QTransform::TxScale)
            paintOutlines(painter, layout); // Bitmaps of glyphs only stand upright.
        else if (_format.outlineWidth > 0 || _format.bold)
            paintWidened(painter, layout);
        else
            layout.drawGlyphs(painter, rgb(_format.color));
        painter.restore();
    }

    /// The fonts have one weight; bold is that weight with a line drawn round it.
    double boldness() const { return _format.bold ? _format.size / 30 : 0; }

    void paintOutlines(QPainter& painter, const TextLayout& layout) const
    {
        const QPainterPath& glyphs = layout.outline();
        const auto thicken = [&](quint32 color, double width) {
            painter.strokePath(glyphs, QPen(rgb(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };
        // Half of a stroke falls inside the edge, hence the doubling. At size 60, bold, with an
        // outline of 3, this pen is 8 wide and reaches 4 out; the bold pen of 2 then covers 1 of
        // that and leaves 3 to see.
        if (_format.outlineWidth > 0)
            thicken(_format.outlineColor, 2 * _format.outlineWidth + boldness());
        if (_format.bold)
            thicken(_format.color, boldness());
        painter.fillPath(glyphs, rgb(_format.color));
    }

    /// The same look as paintOutlines(), made by widening a bitmap of the glyphs in place of stroking them.
    void paintWidened(QPainter& painter, const TextLayout& layout) const
    {
        const QTransform place = painter.worldTransform();
        // The root of the area scale serves as one factor for both directions: 2 for a text drawn
        // twice as large.
        const double pixels = std::sqrt(std::abs(place.determinant()));
        const double boldReach = boldness() / 2 * pixels;
        const double outlineReach = _format.outlineWidth * pixels + boldReach;
        const int margin = qCeil(std::max(boldReach, outlineReach)) + 1;
        QRect area = place.mapRect(layout.inkBounds()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        // Glyphs just outside the clip still widen into it.
        if (painter.hasClipping())
            area &=
                place.mapRect(painter.clipBoundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        area &= QRect(0, 0, painter.device()->width(), painter.device()->height())
                    .adjusted(-margin, -margin, margin, margin);
        if (area.isEmpty())
            return;

        QImage glyphs(area.size(), QImage::Format_Alpha8);
        glyphs.fill(0);
        {
            QPainter onGlyphs(&glyphs);
            onGlyphs.setTransform(place * QTransform::fromTranslate(-area.x(), -area.y()));
            layout.drawGlyphs(onGlyphs, Qt::white);
        }
        // Outline and fill meet here first and reach the painter as one image, so an opacity set
        // on it fades them together.
        QImage look(area.size(), QImage::Format_ARGB32_Premultiplied);
        look.fill(Qt::transparent);
        {
            QPainter onLook(&look);
            if (_format.outlineWidth > 0)
                onLook.drawImage(0, 0, tinted(halo::widened(glyphs, outlineReach), _format.outlineColor));
            onLook.drawImage(0, 0, tinted(_format.bold ? halo::widened(glyphs, boldReach) : glyphs, _format.color));
        }
        // The image is already in device pixels, so the transform must not act on it again;
        // paintLayout() restores it.
        painter.resetTransform();
        painter.drawImage(area.topLeft(), look);
    }

    /// A colour that shows as much as `coverage` covers.
    static QImage tinted(const QImage& coverage, quint32 color)
    {
        QImage tint(coverage.size(), QImage::Format_ARGB32_Premultiplied);
        const QRgb opaque = rgb(color).rgb();
        for (int y = 0; y < coverage.height(); ++y) {
            const uchar* cover = coverage.constScanLine(y);
            auto* line = reinterpret_cast<QRgb*>(tint.scanLine(y));
            for (int x = 0; x < coverage.width(); ++x) {
                const int alpha = cover[x];
                // Premultiplied and rounded to the nearest: a channel of 200 at a coverage of 128
                // gives (25600 + 127) / 255 = 100.
                const auto part = [alpha](int channel) { return (channel * alpha + 127) / 255; };
                line[x] = qRgba(part(qRed(opaque)), part(qGreen(opaque)), part(qBlue(opaque)), alpha);
            }
        }
        return tint;
    }

    QString _text;
    Ref<const TextLayout> _layout; ///< None in a copy for another thread.
    TextFormat _format;
    TextBox _box;
    QPointF _scroll;
    std::optional<QRectF> _clip;
    QRectF _bounds;
};

// Ranges include both ends, and a '-' at the end of the set stands for itself. For "0-9_" the
// first round compares with 0 to 9 and the second with '_' alone. Characters beyond 16 bits match
// nothing.
bool isInSet(char32_t character, const QString& set)
{
    for (qsizetype i = 0; i < set.size(); ++i) {
        const char32_t first = set[i].unicode();
        if (i + 2 < set.size() && set[i + 1] == '-')
            i += 2;
        if (character >= first && character <= set[i].unicode())
            return true;
    }
    return false;
}

enum class Side { Before, After };

// Moves over whole graphemes, so a letter and its combining accent stay together. At either end of
// the text the finder gives -1 and the index stays, which leaves replace() nothing to do.
qsizetype nextBoundary(const QString& text, qsizetype index, Side side)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(index);
    const qsizetype found = side == Side::Before ? finder.toPreviousBoundary() : finder.toNextBoundary();
    return found < 0 ? index : found;
}

} // namespace

TextField::TextField(QString text, TextFormat format, const TextBox& box)
    : _text(std::move(text)), _format(std::move(format)), _box(box), _caret(_text.size())
{
    setPointerMode(PointerMode::Part);
}

// Bypasses the input rules and sends no Edited. An equal text leaves caret and scroll alone.
void TextField::setText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    _caret = text.size();
    _scroll = {};
    relayout();
}

void TextField::setFormat(const TextFormat& format)
{
    if (std::exchange(_format, format) != format)
        relayout();
}

void TextField::setColor(quint32 color)
{
    TextFormat format = _format;
    format.color = color;
    setFormat(format);
}

void TextField::setBox(const TextBox& box)
{
    if (std::exchange(_box, box) != box)
        relayout();
}

void TextField::setWidth(double width)
{
    _box.width = width;
    relayout();
}

void TextField::setHeight(double height)
{
    _box.height = height;
    relayout();
}

void TextField::setOverflow(Overflow overflow)
{
    _box.overflow = overflow;
    relayout();
}

void TextField::setVerticalAlign(VerticalAlign align)
{
    _box.verticalAlign = align;
    relayout();
}

double TextField::textWidth() const
{
    return layout()->size().width();
}

double TextField::textHeight() const
{
    return layout()->size().height();
}

int TextField::lineCount() const
{
    return layout()->lineCount();
}

double TextField::maxScrollX() const
{
    return std::max(0.0, textWidth() - _box.width);
}

void TextField::setScrollX(double scroll)
{
    scroll = std::clamp(scroll, 0.0, maxScrollX());
    if (std::exchange(_scroll.rx(), scroll) != scroll) {
        _look.reset();
        touch();
    }
}

const Ref<const TextLayout>& TextField::layout() const
{
    if (!_layout) {
        _layout = std::make_shared<TextLayout>(shownText(), _format, _box);
    }
    return _layout;
}

QString TextField::shownText() const
{
    // With the caret at 1, "abc" and a composition "xy" show as "axybc", or as five dots: the mask
    // keeps the length, so indices still fit.
    QString shown = QString(_text).insert(_caret, _composition);
    if (_input.masked)
        shown.fill(MASK_DOT);
    return shown;
}

// Whatever changes the painting must go into this hash, or two different looks would share one id.
// The presence of a clip counts by itself, since no clip and an empty one at the origin have the
// same numbers.
quint64 TextField::lookKey(const std::optional<QRectF>& clip) const
{
    const TextFormat& format = _format;
    const QRectF cut = clip.value_or(QRectF());
    const auto number = [](auto choice) { return static_cast<int>(choice); };
    return qHashMulti(0, shownText(), format.font, format.size, format.color, number(format.align), format.bold,
                      format.letterSpacing, format.leading, format.outlineWidth, format.outlineColor, _box.width,
                      _box.height, _box.wrap, number(_box.verticalAlign), number(_box.overflow), _scroll.x(),
                      _scroll.y(), clip.has_value(), cut.x(), cut.y(), cut.width(), cut.height());
}

void TextField::relayout()
{
    _layout.reset();
    _look.reset();
    touch();
    // Comes last, because it measures the new layout and scrolls to fit it. Without focus there is
    // no caret to place.
    if (hasFocus())
        moveCaret(_caret);
}

Ref<const Artwork> TextField::content() const
{
    if (!_look) {
        // Only what really overflows is cut, so that a tight box never shaves an accent or an outline.
        const double slack = _format.size;
        const bool isWide = textWidth() > _box.width + 1;
        const bool isTall = lineCount() > 1 && textHeight() > _box.height + 1;
        std::optional<QRectF> clip;
        // If the text is too wide alone, the clip holds at the sides and gives way above and below
        // by the font size: size 20 in a box 24 high leaves -20 to 44. If it is too tall, the clip
        // is the box itself.
        if (_box.overflow != Overflow::Visible && (isWide || isTall))
            clip = contentBounds().marginsAdded(isTall ? QMarginsF() : QMarginsF(0, slack, 0, slack));
        _look = std::make_shared<TextLook>(shownText(), layout(), _format, _box, _scroll, clip, lookKey(clip));
    }
    return _look;
}

void TextField::makeEditable(const InputRules& rules)
{
    _input = rules;
    setOverflow(Overflow::Clip);
    setPointerMode(PointerMode::Whole);
    // A repeated call stops here, or the caret mark and the listeners would be added twice.
    if (std::exchange(_isEditable, true))
        return;

    _caretMark = add<Node>();
    _caretMark->setOrnament(true);
    _caretMark->setVisible(false);
    listen(*this, Pointer::Down, [this](const PointerEvent& event) {
        takeFocus();
        moveCaret(layout()->indexAt(fromStage(event.position) + _scroll));
    });
    listen(*this, RemovedFromStage, [this] {
        if (hasFocus())
            Stage::get().setFocus(nullptr);
    });
}

bool TextField::hasFocus() const
{
    return _isEditable && Stage::get().focus().get() == this;
}

void TextField::takeFocus()
{
    if (!_isEditable)
        return;
    Stage::get().setFocus(ref<TextField>());
    Stage::get().dispatch(Stage::KeyboardWanted);
}

// Serves both gaining and losing focus, and an uncommitted composition is lost either way.
// Blinking and mark are put out before relayout(), which with focus calls moveCaret() and starts
// them again; in the other order a fresh caret would vanish.
void TextField::focusChanged()
{
    if (!_isEditable)
        return;
    _composition.clear();
    _blinking.cancel();
    _caretMark->setVisible(false);
    relayout();
    dispatch(hasFocus() ? FocusIn : FocusOut);
}

// Unfit characters are skipped, but the first that exceeds the limit ends the insertion. With
// digits allowed and a limit of 5, typing 1x23 after "abc" adds 12. Lengths are in UTF-16 units,
// and going by code points never splits a pair.
void TextField::type(const QString& text)
{
    QString accepted;
    for (const char32_t character : text.toUcs4()) {
        if (!QChar::isPrint(character) || (!_input.allowed.isEmpty() && !isInSet(character, _input.allowed)))
            continue;
        const QString piece = QString::fromUcs4(&character, 1);
        if (_input.maxLength > 0 && _text.size() + accepted.size() + piece.size() > _input.maxLength)
            break;
        accepted += piece;
    }
    replace(_caret, _caret, accepted);
}

void TextField::edit(Edit edit)
{
    switch (edit) {
    case Edit::DeleteBefore:
        return replace(nextBoundary(_text, _caret, Side::Before), _caret, {});
    case Edit::DeleteAfter:
        return replace(_caret, nextBoundary(_text, _caret, Side::After), {});
    case Edit::CaretLeft:
        return moveCaret(nextBoundary(_text, _caret, Side::Before));
    case Edit::CaretRight:
        return moveCaret(nextBoundary(_text, _caret, Side::After));
    case Edit::CaretToStart:
        return moveCaret(0);
    case Edit::CaretToEnd:
        return moveCaret(_text.size());
    }
}

void TextField::setComposition(const QString& text)
{
    if (std::exchange(_composition, text) != text)
        relayout();
}

// With "hello" and the caret at 3, DeleteBefore calls this with 2 and 3, which leaves "helo" and
// the caret at 2. The caret is set before relayout(), which uses it, and Edited comes last, so
// listeners see the finished text.
void TextField::replace(qsizetype from, qsizetype to, const QString& text)
{
    if (!_isEditable || (from == to && text.isEmpty()))
        return;
    _text.replace(from, to - from, text);
    _caret = from + text.size();
    relayout();
    dispatch(Edited);
}

QRectF TextField::caretRect() const
{
    // The caret stands behind the composition, so its index is that in the shown text.
    const QRectF line = layout()->caretRect(static_cast<int>(_caret + _composition.size()));
    return line.translated(-_scroll).adjusted(0, 0, CARET_WIDTH, 0);
}

void TextField::moveCaret(qsizetype index)
{
    // An index from the layout counts the composition too and can lie past the committed text.
    _caret = std::clamp<qsizetype>(index, 0, _text.size());

    // Scroll just enough to keep the caret in the box.
    const auto reveal = [](double scroll, double start, double end, double room, double extent) {
        // Start and end are measured from the present scroll. In a room of 100 at scroll 50, a
        // caret at -10 gives 40 and one at 120 gives 70; the clamp then keeps the view within the
        // text.
        scroll += std::min(start, 0.0) + std::max(end - room, 0.0);
        return std::clamp(scroll, 0.0, std::max(0.0, extent - room));
    };
    const QRectF caret = caretRect();
    _scroll.rx() = reveal(_scroll.x(), caret.left(), caret.left(), _box.width, textWidth());
    _scroll.ry() = _box.wrap ? reveal(_scroll.y(), caret.top(), caret.bottom(), _box.height, textHeight()) : 0;
    _look.reset();
    touch();

    _caretMark->graphics().clear();
    // Measured again, since the first rectangle was relative to the scroll before this move.
    _caretMark->graphics().fillRect(caretRect(), rgb(_format.color));
    _caretMark->setVisible(true);
    _blinking = every(BLINK_PERIOD, [this] { _caretMark->setVisible(!_caretMark->isVisible()); });
}
