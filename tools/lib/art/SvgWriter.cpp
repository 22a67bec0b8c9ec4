/*
 * Turns drawing elements into SVG text. isDrawing() tells whether an element can be flattened this
 * way, toSvg() then writes it and its children recursively, with each child's placement as a
 * matrix, and svgDocument() wraps the result. Fills such as "down(...)" pass through toSvg() as
 * plain attribute text and become real gradients only in svgDocument(), so a fragment that uses
 * them is incomplete without it.
 */
#include "art/SvgWriter.h"

#include "art/Emoji.h"
#include "art/Placement.h"

#include <QRegularExpression>

namespace tools {
namespace {

const QStringList SHAPES{"path", "rect", "circle", "ellipse", "line", "polygon", "polyline"};

/// Anything that gives an element a layer of its own.
bool standsApart(const Element& element)
{
    // `at`, `scale` and `rotate` are absent because toSvg() can put them into a child's matrix.
    // The ones listed, alpha included, do not fit in a matrix and would be lost.
    static const QStringList NAMES{"name", "alpha", "on", "keys", "loop", "once", "mask", "button"};
    return std::ranges::any_of(NAMES, [&](const QString& name) { return element.has(name); });
}

QString emojiSvg(const Element& emoji)
{
    const auto body = Emoji::find(emoji.value("icon"));
    if (!body)
        emoji.fail(QString("there is no usable emoji '%1'").arg(emoji.value("icon")));
    const double size = emoji.number("size", 64);
    // They are drawn for SVG's own defaults, not for ours.
    const QString svg = R"(<g stroke="none" stroke-linecap="butt" stroke-linejoin="miter">)" + *body + "</g>";
    // Scales the square of Emoji::SIDE to `size` and centres it on the origin: size 64 spans -32
    // to 32.
    return transformed(svg, QTransform(size / Emoji::SIDE, 0, 0, size / Emoji::SIDE, -size / 2, -size / 2));
}

/// From a fill like "down(#8ED0FF,#FFFFFF00)": evenly spaced stops, each with an optional opacity.
QString gradient(const QString& id, const QString& kind, const QStringList& colours)
{
    QString stops;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        // "#" and six digits make 7 characters; what follows is the opacity in hex, so "#FFFFFF00"
        // gives 0 and "#FFFFFF" gives 1.
        const double opacity = colours[i].size() > 7 ? colours[i].mid(7).toInt(nullptr, 16) / 255.0 : 1;
        // Three colours land at 0, 0.5 and 1.
        stops += QString(R"(<stop offset="%1" stop-color="%2" stop-opacity="%3"/>)")
                     .arg(static_cast<double>(i) / static_cast<double>(colours.size() - 1))
                     .arg(colours[i].left(7))
                     .arg(opacity);
    }
    if (kind == "glow")
        return QString(R"(<radialGradient id="%1" cx="0.5" cy="0.5" r="0.5">%2</radialGradient>)").arg(id, stops);
    // The end point is a fraction of the painted shape's box: (0, 1) for "down", (1, 0) for
    // "across".
    return QString(R"(<linearGradient id="%1" x1="0" y1="0" x2="%2" y2="%3">%4</linearGradient>)")
        .arg(id, kind == "across" ? "1" : "0", kind == "down" ? "1" : "0", stops);
}

} // namespace

bool isDrawing(const Element& element)
{
    if (element.tag != "g")
        return element.tag == "emoji" || SHAPES.contains(element.tag);
    // The group's own name, alpha or keys are not looked at, only those of its children, so a
    // caller must deal with them itself. An empty group counts as a drawing.
    return std::ranges::all_of(element.children,
                               [](const Element& child) { return isDrawing(child) && !standsApart(child); });
}

QString toSvg(const Element& drawing)
{
    if (drawing.tag == "emoji")
        return emojiSvg(drawing);
    QString svg = '<' + drawing.tag;
    for (const auto& [name, value] : drawing.attributes.asKeyValueRange()) {
        if (!isPlacement(name))
            svg += QString(R"( %1="%2")").arg(name, value.simplified().toHtmlEscaped());
    }
    svg += '>';
    for (const Element& child : drawing.children)
        svg += transformed(toSvg(child), poseOf(child).transform());
    return svg + "</" + drawing.tag + '>';
}

QString transformed(const QString& svg, const QTransform& transform)
{
    // Spares unplaced children a needless group.
    if (transform.isIdentity())
        return svg;
    QStringList matrix;
    for (const double factor :
         {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()})
        matrix << QString::number(factor);
    return "<g transform=\"matrix(" + matrix.join(' ') + ")\">" + svg + "</g>";
}

QByteArray svgDocument(const QString& svg)
{
    static const QRegularExpression GRADIENT(R"((down|across|glow)\(([^)]*)\))");
    QString body = svg;
    QString definitions;
    int count = 0;
    // Searches afresh each time because the body changes. The replacement covers every identical
    // fill, so equal fills share one gradient, and "url(#gradient1)" does not match again, so the
    // loop ends.
    for (auto match = GRADIENT.match(body); match.hasMatch(); match = GRADIENT.match(body)) {
        const QString id = "gradient" + QString::number(++count);
        definitions += gradient(id, match.captured(1), words(match.captured(2)));
        body.replace(match.captured(), "url(#" + id + ')');
    }
    // The size means nothing to a movie, but without one Qt works out the bounds of every shape when it loads.
    return (R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 720"><defs>)" + definitions +
            "</defs><g stroke-linecap=\"round\" stroke-linejoin=\"round\">" + body + "</g></svg>")
        .toUtf8();
}

} // namespace tools
