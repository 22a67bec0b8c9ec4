#pragma once

#include <QByteArray>
#include <QVariantList>

#include <memory>

struct sqlite3;

namespace tools {

/// Puts an SQLite file together in memory. The same calls give the same bytes. Everything throws BuildError.
class DatabaseWriter {
public:
    using Rows = QList<QVariantList>;

    DatabaseWriter();

    /// `columns` are SQL, like "id INTEGER PRIMARY KEY, hz TEXT"; each of `indexed` gets an index.
    void addTable(const QString& name, const QString& columns, const Rows& rows, const QStringList& indexed = {});
    QByteArray bytes() const;

private:
    /// Runs the statement once for each row of values.
    void run(const QString& sql, const Rows& rows = {{}});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace tools
