/*
 * Reads the counts from their text, changes them by index and writes them back in the same form.
 */
#include "entity/LockIdInfo.h"

#include <QRegularExpression>

#include <climits>

namespace {

constexpr const char* NEW_ACCOUNT = "6|3|3|3";
constexpr int CARDS_PER_DAY = 3;

} // namespace

LockIdInfo::LockIdInfo(const QString& text)
{
    // Asks for three filled parts and the start of a fourth: "6|3|3" falls back to the new
    // account, while a fifth part is kept.
    static const QRegularExpression FOUR_PARTS(R"(^([^|]+\|){3}[^|])");
    for (const QString& part : (text.contains(FOUR_PARTS) ? text : NEW_ACCOUNT).split('|'))
        _lockIds << part.toInt();
}

void LockIdInfo::setLockId(int index, int count)
{
    setLockIdAuto(index, std::max(count, getLockId(index)));
}

void LockIdInfo::setLockIdAuto(int index, int count)
{
    if (index >= 0 && index < _lockIds.size())
        _lockIds[index] = count;
}

void LockIdInfo::addLock(int index)
{
    // Capped before adding, so that a count near INT_MAX ends there and does not overflow.
    setLockId(index, std::min(getLockId(index), INT_MAX - CARDS_PER_DAY) + CARDS_PER_DAY);
}

QString LockIdInfo::toString() const
{
    QStringList parts;
    for (const int count : _lockIds)
        parts << QString::number(count);
    return parts.join('|');
}
