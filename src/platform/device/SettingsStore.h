#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariant>

/// A small key-value store in one file: texts, Booleans, integers and lists of integers (as a QVariantList).
/// Every change is on the disk when the call returns, and a crash in mid-write leaves the state before it.
class SettingsStore {
public:
    /// Opens `folder`/`name`.json. A damaged file is kept aside and the store starts empty.
    /// Values under `secretKeys` are stored encrypted, with a key in a file of its own that only the user can read.
    SettingsStore(const QString& folder, const QString& name, QStringList secretKeys);

    /// Invalid when the key is missing.
    QVariant value(const QString& key) const;
    /// An invalid or null value removes the key.
    void setValue(const QString& key, const QVariant& value);

private:
    QString seal(const QString& secret) const;
    QVariant unseal(const QString& sealed) const;

    QString _path;
    QString _keyPath;
    QStringList _secretKeys;
    QJsonObject _values;
};
