/*
 * Turns days into ISO date texts and back; shifting a day passes through QDate, so month and year
 * ends come out right.
 */
#include "utils/helpers/TimeUtil.h"

#include "platform/core/Clock.h"

QString TimeUtil::getCurTime()
{
    return getCurTime(Clock::get().today());
}

QString TimeUtil::getCurTime(QDate date)
{
    return date.toString(Qt::ISODate);
}

QString TimeUtil::getSubTime(const QString& curTime, int sub)
{
    return getCurTime(parse(curTime).addDays(sub));
}

QDate TimeUtil::parse(const QString& text)
{
    return QDate::fromString(text, "yyyy-MM-dd");
}

QString TimeUtil::minutesAndSeconds(int milliseconds, const QString& form)
{
    const int seconds = milliseconds / 1000;
    // Minutes wrap at 100 to keep two digits: 61000 ms gives 01 and 01.
    return form.arg(seconds / 60 % 100, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}
