#pragma once

#include <QDate>
#include <QString>

/// Date texts: year, month and day with four, two and two digits, like "2016-06-14".
class TimeUtil {
public:
    TimeUtil() = delete;

    /// Today by the device's clock.
    static QString getCurTime();
    static QString getCurTime(QDate date);
    /// The day `sub` calendar days later; empty when `curTime` is no date text.
    static QString getSubTime(const QString& curTime, int sub = 1);
    /// Invalid when `text` is no date text.
    static QDate parse(const QString& text);

    /// A length of time with two digits each for its minutes and seconds, which are %1 and %2 of `form`.
    static QString minutesAndSeconds(int milliseconds, const QString& form);
};
