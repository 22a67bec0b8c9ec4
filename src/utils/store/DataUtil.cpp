/*
 * Looks up characters, pinyin and cards in one read-only course database and turns the rows into
 * entity structs. One of the load methods has to open a file first. A lookup without a match gives
 * an empty optional, string or list, just as it does while nothing is open.
 */
#include "utils/store/DataUtil.h"

#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"

namespace {

using Row = SqliteUtil::Row;

// The values are matched by position, so their order must stay that of CardRow's fields.
CardRow toCard(const Row& row)
{
    return {row["id"].toInt(),     row["hz"].toString(),  row["py"].toString(), row["ci1"].toString(),
            row["ci2"].toString(), row["jz1"].toString(), row["jz2"].toString()};
}

QString onlyText(const Row& row)
{
    return row.first().toString();
}

} // namespace

bool DataUtil::load()
{
    return load(RecordInfo::getInstance().getCurCourseId());
}

bool DataUtil::load(int courseId)
{
    // An open database is kept, even when another course is asked for; call unload() first to
    // switch.
    return !_database.isOpen() && _database.open(AppFile::getCardDBPath(courseId), SqliteUtil::Mode::ReadOnly);
}

std::optional<ZiRow> DataUtil::getHzInfo(const QString& hz) const
{
    return firstOf(_database.queryColumn("*", "zi", "hz = ? order by rowid", {hz}), [](const Row& row) {
        return ZiRow{row["hz"].toString(), row["pinyin"].toString(), row["ci"].toString()};
    });
}

QStringList DataUtil::getHzByPinyin(const QString& py) const
{
    // The order by is what brings the commonest first, as the table is stored in that order.
    return allOf(_database.queryColumn("hz", "zi", "pinyin = ? order by rowid", {py}), onlyText);
}

QString DataUtil::getPinyinByPy(const QString& py) const
{
    return _database.queryValue("select pinyin from py where py = ?", {py}).toString();
}

QStringList DataUtil::getpyGroupByPy(const QString& py) const
{
    // Compares the prefix literally, where LIKE would treat % and _ as wildcards. "lv" finds "lv4"
    // and "lve4"; an empty `py` finds every syllable.
    return allOf(_database.queryColumn("distinct py", "py", "substr(py, 1, length(?1)) = ?1", {py}), onlyText);
}

std::optional<CardRow> DataUtil::getCardInfo(int id) const
{
    return firstOf(_database.queryColumn("*", "card", "id = ?", {id}), toCard);
}

QList<CardRow> DataUtil::getCardInfoAll() const
{
    return allOf(_database.query("select * from card order by id"), toCard);
}

int DataUtil::getCardTotal() const
{
    return _database.queryValue("select count(*) from card").toInt();
}

QList<CardRow> DataUtil::getCardIdByHz(const QString& hz) const
{
    // instr() finds an empty string in any text, so without this check every card would match.
    if (hz.isEmpty())
        return {};
    return allOf(_database.queryColumn("*", "card", "instr(hz, ?) > 0 order by id", {hz}), toCard);
}

std::optional<CatalogueRow> DataUtil::getPackInfo() const
{
    // Only the first row is used, and fields not named here keep their defaults.
    return firstOf(_database.queryColumn("*", "packinfo"), [](const Row& row) {
        return CatalogueRow{
            .memid = row["memid"].toInt(), .type = row["type"].toInt(), .d_url = row["d_url"].toString()};
    });
}

std::optional<HzEncRow> DataUtil::getHzEncInfo(const QString& hz) const
{
    return firstOf(_database.queryColumn("*", "hz_enc", "hz = ?", {hz}), [](const Row& row) {
        return HzEncRow{row["id"].toInt(), row["hz"].toString(), row["enc"].toString()};
    });
}
