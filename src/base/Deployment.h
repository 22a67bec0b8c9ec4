#pragma once

#include <QHash>
#include <QString>

/// The values that differ from one installation to the next. data/deployment.ini lists and explains them.
class Deployment {
public:
    static constexpr const char* FILE = "data/deployment.ini";

    /// A file that cannot be read leaves every value empty.
    static Deployment read(const QString& path);

    /// `key` is "section/name". Empty when it is not set.
    QString value(const QString& key) const { return _values.value(key); }
    void setValue(const QString& key, const QString& value) { _values[key] = value; }

private:
    QHash<QString, QString> _values;
};
