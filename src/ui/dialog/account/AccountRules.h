#pragma once

#include <QDate>
#include <QString>

/// What an account's fields may hold.
namespace AccountRules {

inline constexpr int USERNAME_MIN = 5;
inline constexpr int USERNAME_MAX = 12;
inline constexpr const char* USERNAME_RESTRICT = "0-9a-zA-Z";
inline constexpr int PASSWD_MIN = 6;
inline constexpr int PASSWD_MAX = 16;
inline constexpr const char* PASSWD_RESTRICT = "0-9a-zA-Z";
inline constexpr int EMAIL_MAX = 50;
inline constexpr const char* EMAIL_RESTRICT = "0-9a-zA-Z@_.,';%$#";
inline constexpr int PHONE_LENGTH = 11;
inline constexpr const char* PHONE_RESTRICT = "0-9";

/// The settings keys that hold "1" once the server has confirmed the address or the number.
inline constexpr const char* EMAIL_ACTIVATED_KEY = "IsActivateEmail";
inline constexpr const char* PHONE_ACTIVATED_KEY = "isActivatePhone";

/// Two characters or more, an at sign, one or more, a dot, and two or more.
bool isEmailAddress(const QString& text);
bool isMobileNumber(const QString& text);

enum class DatePart { Year, Month, Day };

/// Turns one part of a birthday up (+1) or down (-1), round and round. Years run from 1990 to `lastYear`.
/// A day that the new month lacks becomes its last.
QDate stepBirthday(QDate birthday, DatePart part, int step, int lastYear);

} // namespace AccountRules
