/*
 * Looks characters up in the built-in database, which is opened for reading only, and turns the
 * row found into a plain struct.
 */
#include "model/HzModel.h"

#include "platform/core/PerRun.h"
#include "platform/device/Device.h"

HzModel& HzModel::getInstance()
{
    return perRun<HzModel>();
}

bool HzModel::load()
{
    // An open database ends the test early, so a second load() returns false without touching it.
    return !_database.isOpen() && _database.open(Device::get().installedFile("data/hz.db"), SqliteUtil::Mode::ReadOnly);
}

std::optional<HzInfoRow> HzModel::getHzInfo(const QString& hz) const
{
    return firstOf(_database.queryColumn("*", "hzinfo", "hz = ?", {hz}), [](const SqliteUtil::Row& row) {
        return HzInfoRow{row["id"].toInt(), row["hz"].toString(), row["py"].toString()};
    });
}

std::optional<HzTestRow> HzModel::getHzTestInfo(const QString& hz) const
{
    return firstOf(_database.queryColumn("*", "hztest", "hz = ?", {hz}), [](const SqliteUtil::Row& row) {
        return HzTestRow{row["hz"].toString(), row["ci"].toString(), row["asw"].toString()};
    });
}
