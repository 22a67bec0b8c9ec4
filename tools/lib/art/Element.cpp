/*
 * Reads an XML source into a tree of Elements that remember their file and line, and converts
 * their attributes. Faults are thrown as BuildError with that origin, so the message points into
 * the source.
 */
#include "art/Element.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace tools {
namespace {

Element readElement(QXmlStreamReader& xml, const QString& file)
{
    Element element{.tag = xml.name().toString(), .origin = {file, static_cast<int>(xml.lineNumber())}};
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        element.attributes[attribute.name().toString()] = attribute.value().toString();
    // Entered on a start tag and left on its end tag. The recursive call consumes the end tags of
    // the children, so the first one seen here is the element's own. A syntax error makes atEnd()
    // true, which unwinds every level and leaves the report to parse().
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(readElement(xml, file));
        else if (xml.isCharacters())
            element.text += xml.text();
    }
    element.text = element.text.trimmed();
    return element;
}

} // namespace

Element Element::parse(const QByteArray& xml, const QString& file)
{
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    Element root = readElement(reader, file);
    if (reader.hasError())
        throw BuildError({file, static_cast<int>(reader.lineNumber())}, reader.errorString());
    return root;
}

bool Element::flag(const QString& name) const
{
    const QString text = value(name);
    return !text.isEmpty() && text != "0";
}

double Element::number(const QString& name, double fallback) const
{
    // The fallback is for an absent attribute only; one that is present but empty fails as no
    // number.
    return has(name) ? toNumber(value(name)) : fallback;
}

double Element::toNumber(const QString& text) const
{
    bool ok = false;
    const double result = text.toDouble(&ok);
    if (!ok)
        fail(QString("'%1' is no number").arg(text));
    return result;
}

void Element::fail(const QString& reason) const
{
    throw BuildError(origin, QString("<%1>: %2").arg(tag, reason));
}

QStringList words(const QString& text)
{
    static const QRegularExpression SEPARATORS("[\\s,]+");
    return text.split(SEPARATORS, Qt::SkipEmptyParts);
}

} // namespace tools
