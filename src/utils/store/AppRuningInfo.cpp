/*
 * Keeps daily usage counters in SQLite, one row per date and one column per counter. An opening
 * adds one and restarts the stopwatch; the closing adds the seconds to the row of the day on which
 * it happens. Clearing the rows first copies their dates to past_days, so the questions about
 * streaks read both tables and still have an answer afterwards.
 */
#include "utils/store/AppRuningInfo.h"

#include "platform/core/Files.h"
#include "platform/core/PerRun.h"
#include "utils/helpers/RunTimeUtil.h"
#include "utils/helpers/TimeUtil.h"
#include "utils/storage/AppFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// As far back as a streak is looked for.
constexpr int DAYS_REMEMBERED = 4;

const QString TABLE = AppRuningInfo::APP_RUNINFO_TABLE;

/// The day that a statement should leave out; none when that is empty.
QString sparedDay(bool isNotToday)
{
    return isNotToday ? TimeUtil::getCurTime() : "";
}

} // namespace

AppRuningInfo& AppRuningInfo::getRuningInfo()
{
    auto& store = perRun<AppRuningInfo>();
    const QString path = AppFile::getAppRoot() + '/' + DB_PATH;
    // The file can vanish while the connection is open, so both are checked. If opening fails, the
    // store is returned closed and its statements do nothing.
    if ((!store.isOpen() || !files::exists(path)) && store.open(path, Mode::ReadWrite))
        store.createTable();
    return store;
}

void AppRuningInfo::createTable()
{
    QString columns = "time TEXT NOT NULL PRIMARY KEY";
    for (const Column counter :
         {START_COUNT, RUNING_TIMES, XYX_1_TIME,       XYX_1_COUNT,       XYX_2_TIME,    XYX_2_COUNT,
          BYB1_TIME,   BYB1_COUNT,   BYB2_TIME,        BYB2_COUNT,        LYL_TIME,      LYL_COUNT,
          WYW_1_TIME,  WYW_1_COUNT,  WYW_2_TIME,       WYW_2_COUNT,       WYW_3_TIME,    WYW_3_COUNT,
          WYW_4_TIME,  WYW_4_COUNT,  USER_CENTER_TIME, USER_CENTER_COUNT, CAlENDAR_TIME, CAlENDAR_COUNT})
        columns += QString(", %1 INTEGER DEFAULT 0").arg(counter.name);
    // A table that exists is left as it is, so a counter added above does not reach a file that
    // already has one.
    execute(QString("create table if not exists %1 (%2)").arg(TABLE, columns));
    execute("create table if not exists past_days (time TEXT NOT NULL PRIMARY KEY)");
}

void AppRuningInfo::countOpening(Column count)
{
    RunTimeUtil::start();
    getRuningInfo().setInfo(count, 1);
}

void AppRuningInfo::countSeconds(Column time)
{
    getRuningInfo().setInfo(time, RunTimeUtil::end());
}

void AppRuningInfo::setInfo(Column key, int value)
{
    // The day's first call inserts the row, with the other counters at 0; later calls add to it,
    // so 1 and then 1 gives 2.
    execute(QString("insert into %1 (time, %2) values (?1, ?2) on conflict (time) do update set %2 = %2 + ?2")
                .arg(TABLE, key.name),
            {TimeUtil::getCurTime(), value});
}

int AppRuningInfo::getInfoByKey(Column key) const
{
    return queryValue(QString("select %2 from %1 where time = ?").arg(TABLE, key.name), {TimeUtil::getCurTime()})
        .toInt();
}

SqliteUtil::Rows AppRuningInfo::getInfoAll(bool isNotToday) const
{
    return queryColumn("*", TABLE, "time != ? order by time", {sparedDay(isNotToday)});
}

void AppRuningInfo::delInfoAll(bool isNotToday)
{
    // The dates must be copied before the last statement deletes their rows. Those copied by an
    // earlier call are ignored.
    execute("insert or ignore into past_days select time from " + TABLE);
    execute("delete from past_days where time not in (select time from past_days order by time desc limit ?)",
            {DAYS_REMEMBERED});
    execute("delete from " + TABLE + " where time != ?", {sparedDay(isNotToday)});
}

int AppRuningInfo::daysUsedAfter(const QString& day) const
{
    // The union drops duplicates, so a day found in both tables counts once.
    const QString days = "select time from " + TABLE + " union select time from past_days";
    return queryValue("select count(*) from (" + days + ") where time > ?", {day}).toInt();
}

int AppRuningInfo::daysUsedOfLast(int days) const
{
    return daysUsedAfter(TimeUtil::getSubTime(TimeUtil::getCurTime(), -days));
}

bool AppRuningInfo::isLoginThree() const
{
    // Three of the last three days and still three of the last four: the fourth day back was
    // missed. A streak of four gives 4 and fails.
    return daysUsedOfLast(3) == 3 && daysUsedOfLast(4) == 3;
}

bool AppRuningInfo::isNotLoginTwo() const
{
    // Used on the 5th and again on the 8th: one day of the last three, two in all, so true. The
    // second test rules out a first day of use.
    return daysUsedOfLast(3) <= 1 && daysUsedAfter("0") > 1;
}

QString AppRuningInfo::toString(bool encode) const
{
    QJsonArray days;
    for (const Row& row : getInfoAll())
        days << QJsonObject::fromVariantMap(row);
    if (days.isEmpty())
        return {};
    const QByteArray text = QJsonDocument(days).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(encode ? text.toBase64() : text);
}
