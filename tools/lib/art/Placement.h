#pragma once

#include "art/Element.h"
#include "platform/movie/MovieData.h"

namespace tools {

/// Whether an attribute says where, when or as what an element stands in its clip, rather than what it is.
bool isPlacement(const QString& attribute);

/// From `at`, `scale`, `rotate` and `alpha`.
Pose poseOf(const Element& element);

/// The pose of something that stands at `inner` within something at `outer`, which is scaled alike on both axes.
Pose compose(const Pose& inner, const Pose& outer);

/// From `keys`, which are relative to `rest`; without any, the one key that holds `rest`.
QList<MovieData::Key> keysOf(const Element& element, const Pose& rest);

struct Span {
    int first;
    int last;
    bool operator==(const Span&) const = default;
};

/// From `on`, within the span of what it lies in.
Span spanOf(const Element& element, Span outer);

} // namespace tools
