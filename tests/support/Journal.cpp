/*
 * Diverts Qt's message handler while a Journal lives and files each trace line under its topic.
 * The static handler finds the object through `current`, so one Journal at a time can collect.
 * Other messages go on to the previous handler.
 */
#include "support/Journal.h"

#include "platform/core/Trace.h"

#include <QLoggingCategory>

namespace {

Journal* current = nullptr;
QtMessageHandler usualHandler = nullptr;
const bool IS_ECHOED = qEnvironmentVariableIsSet("DROV_TRACE");

} // namespace

Journal::Journal()
{
    // Set before the handler goes in, since handle() dereferences it.
    current = this;
    QLoggingCategory::setFilterRules(QString("%1.debug=true").arg(TRACE_CATEGORY));
    usualHandler = qInstallMessageHandler(handle);
}

Journal::~Journal()
{
    qInstallMessageHandler(usualHandler);
    QLoggingCategory::setFilterRules({});
    current = nullptr;
}

QStringList Journal::all() const
{
    QStringList lines;
    for (const QStringList& topic : _entries)
        lines << topic;
    return lines;
}

void Journal::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool isTrace = qstrcmp(context.category, TRACE_CATEGORY) == 0;
    // The first separator alone splits: "toast: a: b" files "a: b" under "toast".
    if (isTrace)
        current->_entries[text.section(": ", 0, 0)] << text.section(": ", 1);
    if (!isTrace || IS_ECHOED)
        usualHandler(type, context, text);
}
