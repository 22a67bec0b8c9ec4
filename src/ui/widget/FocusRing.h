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

    /// While a dialog holds the keys, its own buttons alone wear rings: every ring beneath `dialog`, and any placed
    /// there meanwhile, stands hidden from the call with true until the one with false.
    static void holdBack(const Ref<Node>& dialog, bool held);
    /// Whether an open dialog lies over `target`, so that a mark of focus on it waits.
    static bool isHeldBack(const Node& target);
    /// Tells a mark of focus of another kind, such as a chosen look, when a dialog begins or ends holding it back.
    static EventSource& holdings();
    static constexpr EventType<> HOLDINGS_CHANGED{"holdingsChanged"};
};
