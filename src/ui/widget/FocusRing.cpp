#include "ui/widget/FocusRing.h"

#include "platform/core/PerRun.h"
#include "platform/display/Stage.h"
#include "ui/Palette.h"

namespace {

constexpr double GAP = 7;
constexpr double RING_WIDTH = 5;
constexpr double EDGE_WIDTH = 10;
constexpr double LARGEST_ROUND = 150;
constexpr double PANEL_RADIUS = 32;

/// The dialogs that are open, each of which hides the rings beneath it.
struct HeldBack : EventSource {
    std::vector<std::weak_ptr<Node>> dialogs;
};

/// Whether `node` is painted before `other`, which does not contain it.
bool isBeneath(const Node& node, const Node& other)
{
    std::vector<const Node*> nodeLine;
    std::vector<const Node*> otherLine;
    for (const Node* n = &node; n; n = n->parent())
        nodeLine.insert(nodeLine.begin(), n);
    for (const Node* n = &other; n; n = n->parent())
        otherLine.insert(otherLine.begin(), n);
    std::size_t shared = 0;
    while (shared < nodeLine.size() && shared < otherLine.size() && nodeLine[shared] == otherLine[shared])
        ++shared;
    if (shared == 0 || shared == otherLine.size())
        return false; // Apart, or within it.
    if (shared == nodeLine.size())
        return true; // An ancestor is painted first.
    const Node& parent = *nodeLine[shared - 1];
    return parent.indexOf(*nodeLine[shared]) < parent.indexOf(*otherLine[shared]);
}

void showRings(Node& node)
{
    if (auto* ring = dynamic_cast<FocusRing*>(&node); ring && ring->parent())
        ring->setVisible(!FocusRing::isHeldBack(*ring->parent()));
    for (const auto& child : node.children())
        showRings(*child);
}

/// A button may have an invisible margin that widens its touch area; its art then names the part to ring.
QRectF visibleArea(const Node& target)
{
    const auto face = target.findChild("face");
    return face ? face->bounds() : target.localBounds();
}

} // namespace

FocusRing::FocusRing()
{
    setName("focusRing");
    setOrnament(true);
    setPointerMode(PointerMode::Ignored);
}

void FocusRing::surround(Node& target, std::optional<double> cornerRadius)
{
    const QRectF area = visibleArea(target);
    const double side = std::min(area.width(), area.height());
    surround(target, area, cornerRadius.value_or(side <= LARGEST_ROUND ? side / 2 : PANEL_RADIUS));
}

void FocusRing::surround(Node& target, const QRectF& area, double cornerRadius)
{
    const QRectF ring = area.adjusted(-GAP, -GAP, GAP, GAP);
    graphics().clear();
    graphics().strokeRect(ring, rgb(Palette::WHITE), EDGE_WIDTH, cornerRadius + GAP);
    graphics().strokeRect(ring, rgb(Palette::FOCUS), RING_WIDTH, cornerRadius + GAP);
    setVisible(!isHeldBack(target));
    // A count or a "new" that the target wears stays whole above the ring.
    removeFromParent();
    if (const auto badge = target.findChild(BADGE))
        target.insertChild(ref(), target.indexOf(*badge));
    else
        target.addChild(ref());
}

void FocusRing::holdBack(const Ref<Node>& dialog, bool held)
{
    auto& dialogs = perRun<HeldBack>().dialogs;
    const auto gone = std::erase_if(
        dialogs, [&](const std::weak_ptr<Node>& open) { return open.expired() || open.lock() == dialog; });
    if (!held && gone == 0)
        return; // It held nothing back, as a scene that is no dialog.
    if (held)
        dialogs.push_back(dialog);
    if (Stage::exists())
        showRings(Stage::get());
    holdings().dispatch(HOLDINGS_CHANGED);
}

bool FocusRing::isHeldBack(const Node& target)
{
    return std::ranges::any_of(perRun<HeldBack>().dialogs, [&](const std::weak_ptr<Node>& dialog) {
        const auto open = dialog.lock();
        return open && isBeneath(target, *open);
    });
}

EventSource& FocusRing::holdings()
{
    return perRun<HeldBack>();
}
