#pragma once

#include <QString>

namespace server {

/// Six different characters for a match: those that both players have studied first, then those that
/// either has, and last the ones that every child begins with.
QString chooseMatchCharacters(const QString& studiedByOne, const QString& studiedByOther);

} // namespace server
