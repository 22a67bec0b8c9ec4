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

/// How many guides hold the rings back.
struct HeldBack {
    int _guides = 0;
};

bool isHeldBack()
{
    return perRun<HeldBack>()._guides > 0;
}

void showRings(Node& node, bool visible)
{
    if (auto* ring = dynamic_cast<FocusRing*>(&node))
        ring->setVisible(visible);
    for (const auto& child : node.children())
        showRings(*child, visible);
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
    setVisible(!isHeldBack());
    // A count or a "new" that the target wears stays whole above the ring.
    removeFromParent();
    if (const auto badge = target.findChild(BADGE))
        target.insertChild(ref(), target.indexOf(*badge));
    else
        target.addChild(ref());
}

void FocusRing::holdBack(bool held)
{
    int& guides = perRun<HeldBack>()._guides;
    guides = std::max(0, guides + (held ? 1 : -1));
    showRings(Stage::get(), guides == 0);
}
