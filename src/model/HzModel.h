#pragma once

#include "entity/Rows.h"
#include "utils/store/SqliteUtil.h"

/// Reads the built-in character database, between load() and unload().
class HzModel {
public:
    static HzModel& getInstance();

    /// False when it cannot be opened, or is open already; it then stays open.
    bool load();
    void unload() { _database.release(); }

    std::optional<HzInfoRow> getHzInfo(const QString& hz) const;
    std::optional<HzTestRow> getHzTestInfo(const QString& hz) const;

private:
    SqliteUtil _database;
};
