/*
 * Writes each message to a new numbered file, in a folder opened to its owner alone before
 * anything is written.
 */
#include "server/web/Outbox.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"

#include <QDir>

namespace server {

bool Outbox::send(const QString& recipient, const QString& text) const
{
    if (!QDir().mkpath(_folder) ||
        !QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QStringList earlier = QDir(_folder).entryList({"*.txt"}, QDir::Files, QDir::Name);
    // Names are padded to eight digits, so the last by name is also the highest number: after
    // 00000012.txt comes 00000013.txt.
    const int number = earlier.isEmpty() ? 1 : earlier.last().section('.', 0, 0).toInt() + 1;
    const QString message =
        QString("To: %1\nDate: %2\n\n%3\n").arg(recipient, Clock::get().now().toString(Qt::ISODate), text);
    return files::write(_folder + QString("/%1.txt").arg(number, 8, 10, QChar('0')), message.toUtf8(),
                        files::Access::OwnerOnly);
}

} // namespace server
