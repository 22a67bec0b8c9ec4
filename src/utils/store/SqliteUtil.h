#pragma once

#include <QVariant>

#include <optional>

struct sqlite3;

/// One connection to an SQLite file. Nothing fails loudly: a statement that cannot run is traced and gives no rows.
/// Statement texts come from the code alone; every value is bound.
class SqliteUtil {
public:
    using Row = QVariantMap;
    using Rows = QList<Row>;

    enum class Mode {
        ReadOnly,
        ReadWrite, ///< Creates the file and its folder when they are missing.
    };

    SqliteUtil() = default;
    ~SqliteUtil() { release(); }
    SqliteUtil(const SqliteUtil&) = delete;
    SqliteUtil& operator=(const SqliteUtil&) = delete;

    /// Closes any file opened before. False, too, for a file that is no database.
    bool open(const QString& path, Mode mode);
    void release();
    bool isOpen() const { return _connection != nullptr; }

    Rows query(const QString& statement, const QVariantList& values = {}) const;
    /// "select `colname` from `tablename` where `conditions`".
    Rows queryColumn(const QString& colname, const QString& tablename, const QString& conditions = {},
                     const QVariantList& values = {}) const;
    /// For a statement with one column: its value in the first row, or invalid when there is none.
    QVariant queryValue(const QString& statement, const QVariantList& values = {}) const;
    /// The number of rows changed; nothing after a failure.
    std::optional<int> execute(const QString& statement, const QVariantList& values = {});

    void begin() { execute("begin"); }
    void commit() { execute("commit"); }

private:
    std::optional<Rows> run(const QString& statement, const QVariantList& values) const;

    sqlite3* _connection = nullptr;
};

/// Each row as a record.
template <class Convert>
auto allOf(const SqliteUtil::Rows& rows, Convert convert)
{
    QList<decltype(convert(rows.first()))> records;
    records.reserve(rows.size());
    for (const SqliteUtil::Row& row : rows)
        records << convert(row);
    return records;
}

/// The first row as a record, if there is one.
template <class Convert>
auto firstOf(const SqliteUtil::Rows& rows, Convert convert)
{
    return rows.isEmpty() ? std::nullopt : std::optional(convert(rows.first()));
}
