/*
 * Builds the error text, putting file and line first when the origin is known.
 */
#include "common/BuildError.h"

namespace tools {

BuildError::BuildError(const QString& reason) : std::runtime_error(reason.toStdString()) {}

BuildError::BuildError(const Origin& origin, const QString& reason)
    : BuildError(QString("%1:%2: %3").arg(origin.file, QString::number(origin.line), reason))
{}

} // namespace tools
