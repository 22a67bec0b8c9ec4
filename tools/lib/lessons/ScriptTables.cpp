/*
 * Reads the script as plain text and returns its tables in the order of their literals, which
 * callers index by; a literal that holds no JSON object gives an empty table.
 */
#include "lessons/ScriptTables.h"

#include "common/Tool.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace tools {

QList<QJsonObject> scriptTables(const QString& path)
{
    const QRegularExpression literal(R"(JSON\.parse\('([^']*)'\))");
    QList<QJsonObject> tables;
    for (const QRegularExpressionMatch& match : literal.globalMatch(QString(readFile(packagePath(path)))))
        tables << QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
    return tables;
}

} // namespace tools
