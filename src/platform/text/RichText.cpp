/*
 * Shows HTML through a QTextDocument that is held to a bounded size and stripped of picture names
 * it could load by itself. Text passes from setHtml() through read() and disarmPictures() into the
 * document, which content() wraps with the colour and the scrolled window in a Look, kept until
 * changed() drops it. For another thread the Look becomes a recipe, from which paint() builds an
 * equal document by the same steps.
 */
#include "platform/text/RichText.h"

#include "platform/text/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// Qt's work grows with the square of the tags and of a table's cells, and exponentially with tables within tables.
constexpr int MOST_TAGS = 4000;
constexpr int MOST_TABLE_TAGS = 1000;
constexpr int MOST_SPANS = 20;
constexpr int DEEPEST_TABLE = 4;

const QRegularExpression TABLE_TAG(R"(<\s*(/?)\s*(table|tr|td|th)\b)", QRegularExpression::CaseInsensitiveOption);
const QRegularExpression SPAN("(col|row)span", QRegularExpression::CaseInsensitiveOption);
// Matches a span unless its value is a single digit: colspan="3" is left alone, colspan="12" is
// caught.
const QRegularExpression LARGE_SPAN(R"((col|row)span(?!\s*=\s*(\d[\s>]|"\d"|'\d')))",
                                    QRegularExpression::CaseInsensitiveOption);

// Counts frames of any kind, not tables alone; a document without child frames gives 0, a table in
// a table 2.
int tableDepth(const QTextFrame& frame)
{
    int depth = 0;
    for (const QTextFrame* inner : frame.childFrames())
        depth = std::max(depth, 1 + tableDepth(*inner));
    return depth;
}

} // namespace

class RichText::Document final : public QTextDocument {
public:
    void setUp(const QFont& font, const QTextOption& option)
    {
        setUndoRedoEnabled(false);
        setDocumentMargin(0);
        setDefaultFont(font);
        setDefaultTextOption(option);
    }

    /// Takes as much as can be laid out in good time: an endless text is cut, and intricate tables become lines.
    void read(const QString& whole)
    {
        source = whole;
        // Piece 0 is the text before the first '<', so at most 4000 of those signs survive, and
        // closing tags use them up too.
        QString html = whole.section('<', 0, MOST_TAGS);
        html.replace(html.count(SPAN) > MOST_SPANS ? SPAN : LARGE_SPAN, "ignored");
        // The tag count needs no parsing, so too large a table never reaches setHtml() as a table;
        // the depth is known only afterwards.
        if (html.count(TABLE_TAG) <= MOST_TABLE_TAGS) {
            setHtml(html);
            if (tableDepth(*rootFrame()) <= DEEPEST_TABLE)
                return;
        }
        // The kept slash turns opening and closing tags alike into div tags, so a cell becomes a
        // block of its own. This call replaces whatever the first setHtml() built.
        setHtml(html.replace(TABLE_TAG, "<\\1div"));
    }

    /// Renames every picture to a key of `pictures`. Qt goes to the disk by itself for a name that looks like a file.
    void disarmPictures()
    {
        // Gathered first, because changing a format while walking the blocks would alter the
        // pieces being walked.
        std::vector<QTextFragment> found;
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
                if (piece.fragment().charFormat().isImageFormat())
                    found.push_back(piece.fragment());
            }
        }
        sources.clear();
        pictures.clear();
        // The walk runs from the end, so for pictures a, b, b the sources are b, a: both b get
        // picture:0 and a gets picture:1.
        for (auto fragment = found.rbegin(); fragment != found.rend(); ++fragment) {
            QTextImageFormat format = fragment->charFormat().toImageFormat();
            if (!sources.contains(format.name()))
                sources << format.name();
            format.setName(keyOf(format.name()));
            // Without a size in the format, Qt takes that of the image itself: one pixel until
            // setPicture() brings the real one.
            format.clearProperty(QTextFormat::ImageWidth);
            format.clearProperty(QTextFormat::ImageHeight);
            QTextCursor cursor(this);
            cursor.setPosition(fragment->position());
            cursor.setPosition(fragment->position() + fragment->length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }

    QString keyOf(const QString& source) const { return "picture:" + QString::number(sources.indexOf(source)); }

    QString source; ///< As given.
    QStringList sources;
    QHash<QString, QImage> pictures;

protected:
    // Never calls the base class, which would read files. An unknown key gets a valid blank image,
    // since a null one would make Qt look for the file itself.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != ImageResource)
            return QString("");
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return pictures.value(name.toString(), blank);
    }
};

class RichText::Look final : public Artwork {
public:
    Look(Ref<Document> document, QColor color, const QRectF& window)
        : _document(std::move(document)), _color(color), _window(window)
    {}

    QRectF bounds() const override { return {{}, _window.size()}; }

    /// The copy reads the text again on the thread that paints it: a document lays itself out with the fonts of the
    /// thread that it belongs to.
    std::shared_ptr<const Artwork> copyForElsewhere() const override
    {
        auto copy = std::make_shared<Look>(*this);
        copy->_document.reset();
        copy->_recipe = Recipe{_document->source, _document->defaultFont(), _document->defaultTextOption(),
                               _document->textWidth(), _document->pictures};
        return copy;
    }
    bool needsFonts() const override { return true; }

    void paint(QPainter& painter, Ink) const override
    {
        if (_document) {
            paintDocument(painter, *_document);
            return;
        }
        // The same steps on the same source give the same keys, so the pictures handed over fit.
        // They go in after disarmPictures(), which empties the map.
        Document again;
        again.setUp(_recipe.font, _recipe.option);
        again.read(_recipe.html);
        again.disarmPictures();
        again.pictures = _recipe.pictures;
        again.setTextWidth(_recipe.width);
        paintDocument(painter, again);
    }

private:
    /// What a copy makes its document from.
    struct Recipe {
        QString html;
        QFont font;
        QTextOption option;
        double width = -1;
        QHash<QString, QImage> pictures;
    };

    void paintDocument(QPainter& painter, Document& document) const
    {
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = _window;
        context.palette.setColor(QPalette::Text, _color);
        painter.save();
        painter.setClipRect(bounds(), Qt::IntersectClip);
        // With the window scrolled to 30, a line at 40 in the document lands at 10 in the box.
        painter.translate(-_window.topLeft());
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    Ref<Document> _document; ///< None in a copy, which has its recipe.
    Recipe _recipe;
    QColor _color;
    QRectF _window;
};

RichText::RichText(const QString& html, const TextFormat& format)
    : _document(std::make_shared<Document>()), _color(format.color)
{
    QFont font = fonts::font(format.font, qRound(format.size));
    font.setBold(format.bold);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    QTextOption option(format.align == Align::Left     ? Qt::AlignLeft
                       : format.align == Align::Center ? Qt::AlignHCenter
                                                       : Qt::AlignRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    _document->setUp(font, option);
    setHtml(html);
    _size = {textWidth(), textHeight()};
}

// Pictures given earlier are dropped with the old text and must be given again; the box keeps its
// size.
void RichText::setHtml(const QString& html)
{
    // Layout waits until the pictures have their keys, so it never sees a half-prepared text.
    _document->setLayoutEnabled(false);
    _document->read(html);
    _document->disarmPictures();
    _document->setLayoutEnabled(true);
    _scrollY = 0;
    changed();
}

QString RichText::plainText() const
{
    return _document->toPlainText();
}

QStringList RichText::pictureSources() const
{
    return _document->sources;
}

void RichText::setPicture(const QString& source, const QImage& image)
{
    if (image.isNull() || !_document->sources.contains(source))
        return;
    // At least one pixel, since scaling to no width gives no image. In a box 300 wide, a picture
    // of 600 by 200 becomes 300 by 100.
    const int room = std::max(1, static_cast<int>(_size.width()));
    _document->pictures[_document->keyOf(source)] =
        image.width() > room ? image.scaledToWidth(room, Qt::SmoothTransformation) : image;
    _document->markContentsDirty(0, _document->characterCount());
    changed();
}

void RichText::setWidth(double width)
{
    _size.setWidth(width);
    _document->setTextWidth(width);
    changed();
}

void RichText::setHeight(double height)
{
    _size.setHeight(height);
    changed();
}

double RichText::textWidth() const
{
    return _document->idealWidth();
}

double RichText::textHeight() const
{
    return _document->size().height();
}

void RichText::setScrollY(double scroll)
{
    scroll = std::clamp(scroll, 0.0, maxScrollY());
    if (std::exchange(_scrollY, scroll) != scroll)
        changed();
}

QString RichText::linkAt(QPointF point) const
{
    return _document->documentLayout()->anchorAt(point + QPointF(0, _scrollY));
}

Ref<const Artwork> RichText::content() const
{
    // The window is fixed at this moment, so scrolling or resizing needs a new look, while the
    // document is shared.
    if (!_look)
        _look = std::make_shared<Look>(_document, rgb(_color), QRectF({0, _scrollY}, _size));
    return _look;
}

void RichText::changed()
{
    _look.reset();
    touch();
}
