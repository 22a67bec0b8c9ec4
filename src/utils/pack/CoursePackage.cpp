#include "utils/pack/CoursePackage.h"

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr quint16 MARKER = 3;
constexpr qint64 CHUNK = 1 << 20;

bool copyPart(QFile& package, qint64 start, qint64 end, const QString& path)
{
    QSaveFile part(path);
    if (!package.seek(start) || !part.open(QIODevice::WriteOnly))
        return false;
    while (package.pos() < end) {
        const QByteArray chunk = package.read(std::min(CHUNK, end - package.pos()));
        if (chunk.isEmpty() || part.write(chunk) != chunk.size())
            return false;
    }
    return part.commit();
}

} // namespace

coursePackage::Result coursePackage::unpack(const QString& package, const QString& folder)
{
    QFile file(package);
    if (!file.exists())
        return Result::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return Result::IoError;

    QDataStream header(&file);
    header.setByteOrder(QDataStream::LittleEndian);
    quint16 marker = 0;
    std::array<quint32, FILES.size() + 1> offsets{};
    header >> marker;
    for (quint32& offset : offsets)
        header >> offset;
    if (header.status() != QDataStream::Ok || marker != MARKER || offsets.front() < file.pos() ||
        !std::ranges::is_sorted(offsets) || offsets.back() > file.size())
        return Result::Damaged;

    QDir staging(folder + ".new");
    bool ok = staging.removeRecursively() && QDir().mkpath(staging.path());
    for (size_t i = 0; ok && i < FILES.size(); ++i)
        ok = copyPart(file, offsets[i], offsets[i + 1], staging.filePath(FILES[i]));
    if (ok && QDir(folder).removeRecursively() && QDir().rename(staging.path(), folder))
        return Result::Unpacked;
    staging.removeRecursively();
    return Result::IoError;
}
