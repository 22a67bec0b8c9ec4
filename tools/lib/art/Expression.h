#pragma once

#include "art/Element.h"

#include <QHash>

namespace tools {

using Variables = QHash<QString, QString>;

/// Replaces each {expression} in `text` by its value. Faults are reported against `where`.
QString substitute(const QString& text, const Variables& variables, const Element& where);

} // namespace tools
