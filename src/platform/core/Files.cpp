/*
 * Reads and writes files whole; a deferred read is the same read, posted to the event loop through
 * an owner that lasts for one run.
 */
#include "platform/core/Files.h"

#include "platform/core/Clock.h"
#include "platform/core/PerRun.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

// When the run ends, so does this owner, and reads still waiting are cancelled.
struct PendingReads : Owner {};

} // namespace

QString files::nativePath(const QString& pathOrUrl)
{
    return pathOrUrl.startsWith("file:") ? QUrl(pathOrUrl).toLocalFile() : pathOrUrl;
}

bool files::exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> files::read(const QString& path, qint64 limit)
{
    QFile file(path);
    // The size is checked before anything is loaded; a file of exactly `limit` bytes is still
    // read.
    if (!exists(path) || !file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

Task files::readLater(const QString& path, const Callback<std::optional<QByteArray>>& done, qint64 limit)
{
    // `done` is tested again when the task runs, which spares the reading if its owner has ended
    // by then.
    perRun<PendingReads>().post([path, done, limit] {
        if (done)
            done.finish(read(path, limit));
    });
    return done.task();
}

bool files::write(const QString& path, const QByteArray& bytes, Access access)
{
    QSaveFile file(path);
    if (!makeParentFolder(path) || !file.open(QIODevice::WriteOnly))
        return false;
    // Set before the bytes are written, so that they do not first lie there under wider
    // permissions.
    if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    // The bytes go to a temporary file that replaces the old one only in commit(); a short write
    // skips that step.
    return file.write(bytes) == bytes.size() && file.commit();
}

bool files::makeParentFolder(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}
