#pragma once

#include <QString>

namespace server::secrets {

/// How much work a password hash takes. Tests, which make thousands, ask for the least.
enum class Cost { Normal, Least };

/// `length` characters of `alphabet`, from the system's generator.
QString random(int length, QStringView alphabet);
/// For cookies and links.
QString newToken();
/// Easy to read out and to type.
QString newPassword();

/// A quick hash, for what is random or short-lived.
QString digest(const QString& secret);

QString hashPassword(const QString& password, Cost cost);
bool isPassword(const QString& password, const QString& hash);

} // namespace server::secrets
