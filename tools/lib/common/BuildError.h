#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace tools {

/// A place in a source file.
struct Origin {
    QString file;
    int line = 0;
};

/// A fault in the sources. It stops the build with "file:line: reason".
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& reason);
    BuildError(const Origin& origin, const QString& reason);
};

} // namespace tools
