#include "utils/pack/CoursePackage.h"

#include "utils/pack/DataPackUtil.h"
#include "utils/pack/PackFormat.h"
#include "utils/store/SqliteUtil.h"

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr quint16 MARKER = 3;
constexpr qint64 CHUNK = 1 << 20;
/// The items of an entry that are read: up to the second character's picture, and the two small pictures.
constexpr int DATA_ITEMS = DataPackUtil::PICTURE + 2;
constexpr int IMAGE_ITEMS = 2;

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

/// The number of cards, numbered from 1 without gaps, in a database that has every column that is read of them
/// and the course record; 0 when it is not such a database.
int cardsOf(const QString& path)
{
    SqliteUtil database;
    if (!database.open(path, SqliteUtil::Mode::ReadOnly))
        return 0;
    // A statement that names a missing table or column does not run, and gives no value.
    const int cards = database.queryValue("select count(*) from card").toInt();
    const int numbered = database
                             .queryValue("select count(distinct id) from (select id, hz, py, ci1, ci2, jz1, jz2 "
                                         "from card) where id between 1 and ?",
                                         {cards})
                             .toInt();
    const bool hasRecord =
        database.queryValue("select count(*) from (select memid, type, d_url from packinfo)").toInt() > 0;
    return numbered == cards && hasRecord ? cards : 0;
}

/// Maps the file rather than reading it, since only its tables are looked at.
bool isCardPack(const QString& path, int cards, int items)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const uchar* mapped = file.map(0, file.size());
    return mapped &&
           pack::isCardPack(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()), cards, items);
}

} // namespace

bool coursePackage::isReadable(const std::array<QString, FILES.size()>& files)
{
    const int cards = cardsOf(files[0]);
    return cards > 0 && isCardPack(files[1], cards, DATA_ITEMS) && isCardPack(files[2], cards, IMAGE_ITEMS);
}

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
    const auto dropStaging = [&staging](Result result) {
        staging.removeRecursively();
        return result;
    };
    std::array<QString, FILES.size()> parts;
    bool ok = staging.removeRecursively() && QDir().mkpath(staging.path());
    for (size_t i = 0; ok && i < FILES.size(); ++i) {
        parts[i] = staging.filePath(FILES[i]);
        ok = copyPart(file, offsets[i], offsets[i + 1], parts[i]);
    }
    if (!ok)
        return dropStaging(Result::IoError);
    // Offsets in order say nothing of what lies between them.
    if (!isReadable(parts))
        return dropStaging(Result::Damaged);
    if (QDir(folder).removeRecursively() && QDir().rename(staging.path(), folder))
        return Result::Unpacked;
    return dropStaging(Result::IoError);
}
