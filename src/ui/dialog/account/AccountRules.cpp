#include "ui/dialog/account/AccountRules.h"

namespace {

constexpr int FIRST_YEAR = 1990;
constexpr int MONTHS = 12;

int turned(int value, int step, int first, int last)
{
    value += step;
    if (step > 0)
        return value > last ? first : value;
    return value < first ? last : value;
}

} // namespace

bool AccountRules::isEmailAddress(const QString& text)
{
    const qsizetype at = text.indexOf('@');
    const qsizetype dot = text.lastIndexOf('.');
    return at >= 2 && dot - at >= 2 && text.size() - dot >= 3;
}

bool AccountRules::isMobileNumber(const QString& text)
{
    return text.size() == PHONE_LENGTH && std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
}

QDate AccountRules::stepBirthday(QDate birthday, DatePart part, int step, int lastYear)
{
    const int year = part == DatePart::Year ? turned(birthday.year(), step, FIRST_YEAR, lastYear) : birthday.year();
    const int month = part == DatePart::Month ? turned(birthday.month(), step, 1, MONTHS) : birthday.month();
    const int days = QDate(year, month, 1).daysInMonth();
    const int day = part == DatePart::Day ? turned(birthday.day(), step, 1, days) : birthday.day();
    return {year, month, std::min(day, days)};
}
