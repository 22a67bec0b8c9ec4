#pragma once

#include "platform/display/Node.h"

#include <optional>

/// The orange ring that shows where the remote's focus is. It lies within its target and moves with it.
class FocusRing : public Node {
public:
    /// The name of a target's child that stays above the ring, such as a count of new things.
    static constexpr const char* BADGE = "badge";

    FocusRing();

    /// Rings what `target` draws. Without a radius, small things count as round and large ones as panels.
    void surround(Node& target, std::optional<double> cornerRadius = {});
    /// Rings a rectangle given in the target's coordinates.
    void surround(Node& target, const QRectF& area, double cornerRadius);
    void hide() { removeFromParent(); }

    /// While a guide explains a screen, its own button alone wears a ring: every ring beneath `guide`, and any
    /// placed there meanwhile, stands hidden from the call with true until the one with false.
    static void holdBack(const Ref<Node>& guide, bool held);
};
