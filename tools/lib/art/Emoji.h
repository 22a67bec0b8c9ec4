#pragma once

#include <QString>

#include <optional>

namespace tools {

/// The flat pictures of the emoji package, by names like "tiger-face".
class Emoji {
public:
    /// Each is drawn in a square of this side, with its corner at the origin.
    static constexpr int SIDE = 32;

    /// The picture's SVG elements; nothing when there is none of that name or a movie could not show it.
    static std::optional<QString> find(const QString& name);
};

} // namespace tools
