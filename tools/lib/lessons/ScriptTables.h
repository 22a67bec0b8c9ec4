#pragma once

#include <QJsonObject>
#include <QList>

namespace tools {

/// The tables that a script of the data packages holds as JSON.parse('…') literals. The script is not run.
QList<QJsonObject> scriptTables(const QString& path);

} // namespace tools
