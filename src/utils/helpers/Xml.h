#pragma once

#include <QHash>
#include <QXmlStreamReader>

/// Reads to the end of the present element, and gives the trimmed text of each of its children by name.
inline QHash<QString, QString> readChildTexts(QXmlStreamReader& xml)
{
    QHash<QString, QString> texts;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        texts[name] = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    }
    return texts;
}
