#pragma once

#include <QString>

/// The logging category of the trace. It is off unless QT_LOGGING_RULES holds "drov.debug=true".
inline constexpr const char* TRACE_CATEGORY = "drov";

/// Writes "topic: text" to the debug trace. Never give it a password.
void trace(const char* topic, const QString& text);
