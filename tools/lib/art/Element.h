#pragma once

#include "common/BuildError.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace tools {

/// An XML element of an art source.
struct Element {
    /// Throws BuildError when `xml` is not well formed.
    static Element parse(const QByteArray& xml, const QString& file);

    bool has(const QString& name) const { return attributes.contains(name); }
    QString value(const QString& name, const QString& fallback = {}) const { return attributes.value(name, fallback); }
    /// A flag is set unless it is absent, empty or "0".
    bool flag(const QString& name) const;
    double number(const QString& name, double fallback = 0) const;
    double toNumber(const QString& text) const;

    [[noreturn]] void fail(const QString& reason) const;

    QString tag;
    QMap<QString, QString> attributes;
    QString text;
    std::vector<Element> children;
    Origin origin;
};

/// Split at blanks and commas.
QStringList words(const QString& text);

} // namespace tools
