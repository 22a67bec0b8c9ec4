#pragma once

#include <QString>

namespace tools {

/// How a character is put together.
struct Composition {
    QString radical;
    QString structure; ///< Like "左右结构".
};

/// Throws BuildError when neither the package nor content/dictionary/radical-corrections.txt knows the character.
Composition compositionOf(QChar hanzi);

} // namespace tools
