/*
 * Stores results in files named after a hash of the sources and the inputs, so a change in either
 * leads to a new name and old entries are simply no longer found. No locks are used: callers that
 * miss at the same time may each make the result.
 */
#include "common/Cache.h"

#include "common/Tool.h"
#include "platform/core/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QUuid>

namespace tools {
namespace {

constexpr auto ALGORITHM = QCryptographicHash::Sha1;

QByteArray hashOf(const QByteArrayList& parts)
{
    QCryptographicHash hash(ALGORITHM);
    for (const QByteArray& part : parts) {
        // The length keeps the parts apart: "ab", "c" hashes as "2:ab1:c" and "a", "bc" as
        // "1:a2:bc".
        hash.addData(QByteArray::number(part.size()) + ':');
        hash.addData(part);
    }
    return hash.result();
}

/// An entry begins with the hash of the rest, so one that a power cut has damaged is made again.
std::optional<QByteArray> load(const QString& path)
{
    const QByteArray entry = files::read(path).value_or(QByteArray());
    const int hashLength = QCryptographicHash::hashLength(ALGORITHM);
    QByteArray bytes = entry.mid(hashLength);
    // A missing or too short file fails this test as well.
    if (entry.left(hashLength) != hashOf({bytes}))
        return std::nullopt;
    return bytes;
}

void store(const QString& path, const QByteArray& bytes)
{
    // Readers never see a half-written entry, as the bytes go to a uniquely named draft first. The
    // old file must go because QFile::rename() does not overwrite.
    const QString draft = path + QUuid::createUuid().toString(QUuid::Id128);
    writeFile(draft, hashOf({bytes}) + bytes);
    QFile::remove(path);
    if (!QFile::rename(draft, path))
        QFile::remove(draft); // Another build was quicker.
}

} // namespace

Cache::Cache(const QString& name, const QStringList& sources) : _folder(sourcePath(".cache/" + name))
{
    QByteArrayList contents;
    for (const QString& source : sources) {
        const QString path = sourcePath(source);
        for (const QString& file : QFileInfo(path).isDir() ? findFiles(path, "*") : QStringList{path})
            contents << readFile(file);
    }
    _sourcesHash = hashOf(contents);
}

QByteArray Cache::fetch(const QByteArrayList& inputs, const std::function<QByteArray()>& make) const
{
    const QString path = _folder + '/' + hashOf(QByteArrayList{_sourcesHash} + inputs).toHex();
    if (auto stored = load(path))
        return *stored;
    QByteArray made = make();
    store(path, made);
    return made;
}

} // namespace tools
