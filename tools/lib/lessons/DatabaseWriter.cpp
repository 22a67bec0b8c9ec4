/*
 * Builds an SQLite database in memory and hands out its image as bytes, without a file on disk.
 * Both addTable and its steps go through run, which prepares a statement, executes it for each row
 * and turns any unexpected status into a BuildError with SQLite's message. Tables are added first;
 * bytes() then copies the state reached so far.
 */
#include "lessons/DatabaseWriter.h"

#include "common/BuildError.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace tools {
namespace {

sqlite3* openInMemory()
{
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database); // A failure shows at the first statement.
    return database;
}

int bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed because the converted
    // string is gone when this line ends.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QChar)
        return sqlite3_bind_text(statement, position, qUtf8Printable(value.toString()), -1, SQLITE_TRANSIENT);
    // Anything that is not text is stored as a whole number.
    return sqlite3_bind_int64(statement, position, value.toLongLong());
}

} // namespace

DatabaseWriter::DatabaseWriter() : _database(openInMemory(), sqlite3_close) {}

void DatabaseWriter::addTable(const QString& name, const QString& columns, const Rows& rows, const QStringList& indexed)
{
    // The columns are counted by their commas: "id INTEGER PRIMARY KEY, hz TEXT" has one, so two
    // marks. A comma inside a column's definition would therefore add a mark too many.
    const QStringList marks(columns.count(',') + 1, "?");
    run("BEGIN");
    run(QString("CREATE TABLE %1 (%2)").arg(name, columns));
    run(QString("INSERT INTO %1 VALUES (%2)").arg(name, marks.join(',')), rows);
    for (const QString& column : indexed)
        run(QString("CREATE INDEX %1_by_%2 ON %1 (%2)").arg(name, column));
    run("COMMIT");
}

QByteArray DatabaseWriter::bytes() const
{
    sqlite3_int64 size = 0;
    // The image belongs to the caller and must be released with SQLite's own function, also when
    // the copy below throws.
    const std::unique_ptr<uchar, void (*)(void*)> image(sqlite3_serialize(_database.get(), "main", &size, 0),
                                                        sqlite3_free);
    if (!image)
        throw BuildError("cannot serialise a database");
    return {reinterpret_cast<const char*>(image.get()), size};
}

// The default is one empty row, so a statement without values runs once. An empty list runs it not
// at all, which leaves a table without rows.
void DatabaseWriter::run(const QString& sql, const Rows& rows)
{
    const auto expect = [&](int status, int wanted) {
        if (status != wanted)
            throw BuildError(sql + ": " + sqlite3_errmsg(_database.get()));
    };
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(_database.get(), qUtf8Printable(sql), -1, &statement, nullptr), SQLITE_OK);
    // Finalizes on a throw too; sqlite3_close refuses to close a database with open statements.
    const auto finalize = qScopeGuard([&] { sqlite3_finalize(statement); });
    for (const QVariantList& row : rows) {
        // SQLite numbers parameters from 1, hence the increment before use.
        int position = 0;
        for (const QVariant& value : row)
            expect(bind(statement, ++position, value), SQLITE_OK);
        // Only a statement that yields no rows ends with SQLITE_DONE at its first step, so a query
        // would fail here.
        expect(sqlite3_step(statement), SQLITE_DONE);
        // Values can be bound again only after a reset.
        sqlite3_reset(statement);
    }
}

} // namespace tools
