#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <functional>

namespace tools {

/// Keeps slow results between builds, below .cache/ in the project's root, under the hash of all that they depend on.
/// Any number of threads and processes may share it, and the folder may be deleted at any time.
class Cache {
public:
    /// `sources` are the files and folders of the project that shape every entry, above all the code that makes them.
    Cache(const QString& name, const QStringList& sources);

    /// The entry for these inputs, made and stored first if there is none.
    QByteArray fetch(const QByteArrayList& inputs, const std::function<QByteArray()>& make) const;

private:
    QString _folder;
    QByteArray _sourcesHash;
};

} // namespace tools
