/*
 * Writes trace lines through one Qt logging category, created at the first call.
 */
#include "platform/core/Trace.h"

#include <QLoggingCategory>

void trace(const char* topic, const QString& text)
{
    static const QLoggingCategory category(TRACE_CATEGORY, QtInfoMsg);
    qCDebug(category, "%s: %s", topic, qUtf8Printable(text));
}
