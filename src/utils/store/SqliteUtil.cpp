/*
 * Owns one SQLite connection and runs the statements of the stores built on it. open() sets the
 * connection's limits and checks that the file is readable. Every statement passes through run(),
 * which binds the values, collects the rows and gives an empty optional on failure or while
 * closed. The query methods turn that into an empty result, while execute() lets the caller see
 * it.
 */
#include "utils/store/SqliteUtil.h"

#include "platform/core/Files.h"
#include "platform/core/Trace.h"

#include <sqlite3.h>

#include <memory>

namespace {

// 8,388,608 bytes, the most that SQLite accepts for one string, blob or row.
constexpr int LONGEST_VALUE = 8 << 20;
constexpr int BUSY_MILLISECONDS = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    if (!value.isValid())
        return sqlite3_bind_null(statement, position);
    // Other types are bound as integers: a bool becomes 0 or 1, and a double would lose its
    // fraction.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    const QByteArray text = value.toByteArray();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because `text` is gone once
    // this returns.
    return sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

QVariant columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, because fetching the text may convert the value
        // and change its size.
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

bool SqliteUtil::open(const QString& path, Mode mode)
{
    release();
    const bool writes = mode == Mode::ReadWrite;
    const int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if ((writes && !files::makeParentFolder(path)) ||
        sqlite3_open_v2(qUtf8Printable(path), &_connection, flags, nullptr) != SQLITE_OK) {
        trace("sqlite", "cannot open " + path);
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // too.
        release();
        return false;
    }

    // Some of these files are downloads, and a view in one could compute for ever.
    sqlite3_db_config(_connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(_connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(_connection, SQLITE_LIMIT_LENGTH, LONGEST_VALUE);
    sqlite3_busy_timeout(_connection, BUSY_MILLISECONDS);

    // Opening does not yet read the file, so one that is no database is only noticed by this first
    // query.
    if (!run("select count(*) from sqlite_master", {})) {
        release();
        return false;
    }
    if (writes) { // A write then survives the end of the process without waiting for the disk.
        execute("pragma journal_mode = wal");
        execute("pragma synchronous = normal");
    }
    return true;
}

void SqliteUtil::release()
{
    // Closing null does nothing, so this may be called repeatedly. No statement is left to block
    // the closing, as run() finalizes its own.
    sqlite3_close(std::exchange(_connection, nullptr));
}

SqliteUtil::Rows SqliteUtil::query(const QString& statement, const QVariantList& values) const
{
    return run(statement, values).value_or(Rows());
}

SqliteUtil::Rows SqliteUtil::queryColumn(const QString& colname, const QString& tablename, const QString& conditions,
                                         const QVariantList& values) const
{
    // The names and conditions become part of the statement's text; only `values` are bound. An
    // "order by" can follow a condition but cannot stand alone.
    return query("select " + colname + " from " + tablename + (conditions.isEmpty() ? "" : " where " + conditions),
                 values);
}

QVariant SqliteUtil::queryValue(const QString& statement, const QVariantList& values) const
{
    const Rows rows = query(statement, values);
    return rows.isEmpty() ? QVariant() : rows.first().first();
}

std::optional<int> SqliteUtil::execute(const QString& statement, const QVariantList& values)
{
    return run(statement, values) ? std::optional(sqlite3_changes(_connection)) : std::nullopt;
}

std::optional<SqliteUtil::Rows> SqliteUtil::run(const QString& statement, const QVariantList& values) const
{
    if (!_connection)
        return std::nullopt;
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_connection, qUtf8Printable(statement), -1, &prepared, nullptr);
    const Statement guard(prepared, sqlite3_finalize);
    // Positions start at 1. A value without a placeholder makes the binding fail, and the
    // statement is not run.
    for (int i = 0; i < values.size() && status == SQLITE_OK; ++i)
        status = bind(prepared, i + 1, values[i]);

    Rows rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            // Values are stored by column name, so two columns of the same name would leave only
            // the last.
            for (int column = 0; column < sqlite3_column_count(prepared); ++column)
                row[sqlite3_column_name(prepared, column)] = columnValue(prepared, column);
        }
    }
    // Anything but a complete run is a failure, and rows read before the error are dropped. The
    // trace shows the placeholders, not the bound values.
    if (status != SQLITE_DONE) {
        trace("sqlite", QString("%1 in: %2").arg(sqlite3_errmsg(_connection), statement));
        return std::nullopt;
    }
    return rows;
}
