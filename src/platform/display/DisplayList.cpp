/*
 * Flattens a tree of nodes into a list of placed artworks and finds the pixels that differ between
 * two such lists. The constructor walks the tree, each node's own artworks before its children,
 * and hands transform, alpha, clip and mask state down in a Context. addChanges() pairs earlier
 * items with new ones by key, carries their timing marks over and collects the changed areas in a
 * Damage. Keys combine a node's serial with the part of it that is shown.
 */
#include "platform/display/DisplayList.h"

#include "platform/display/Node.h"

#include <algorithm>
#include <unordered_map>

namespace {

using Item = DisplayList::Item;

// Of 255 levels this is 0.498, which rounds to nothing.
constexpr double FAINTEST_ALPHA = 1.0 / 512;
/// How long an item that was scaled or turned is still painted the quick way.
constexpr std::chrono::microseconds SETTLING_TIME = std::chrono::milliseconds(150);
constexpr std::chrono::microseconds QUICK_SUCCESSION = std::chrono::milliseconds(150);

/// The parts of a node that can each become an item.
enum Part : quint64 { Drawing, Content, Group, PartCount };

/// A pressed button shrinks a little towards its centre and sinks.
QTransform pressedLook(const Node& button)
{
    constexpr double SHRINK_UNITS = 8;
    constexpr double SINK_UNITS = 2;
    const QRectF bounds = button.localBounds();
    // A button whose longer side is 100 gets 0.92; below 80 the limit of 0.9 holds. The 1.0 keeps
    // empty bounds from dividing by zero.
    const double scale = std::max(0.9, 1 - SHRINK_UNITS / std::max({bounds.width(), bounds.height(), 1.0}));
    const QPointF centre = bounds.center();
    // Read from last to first: the centre moves to the origin, the button shrinks there, and it
    // moves back 2 units lower.
    return QTransform::fromTranslate(centre.x(), centre.y() + SINK_UNITS)
        .scale(scale, scale)
        .translate(-centre.x(), -centre.y());
}

// Leaves out the shift, so an item that only slides does not count as in motion.
bool hasSameShape(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

void trackMotion(Item& item, const Item& before, std::chrono::microseconds now)
{
    const bool moved = !hasSameShape(item.transform, before.transform);
    item.movedAt = moved ? now : before.movedAt;
    // Only a change of shape starts the motion; the time since the last one can merely prolong it,
    // up to 150 ms.
    item.isInMotion = moved || (before.isInMotion && now - item.movedAt < SETTLING_TIME);
}

void addDifference(Damage& damage, Item& item, const Item& before, bool isReordered)
{
    // Coming to rest is itself a difference, so an item painted the quick way is painted again
    // once it settles.
    const bool standsStill = !isReordered && item.transform == before.transform && item.alpha == before.alpha &&
                             item.masks == before.masks && item.isInMotion == before.isInMotion;
    item.isUnchanged = standsStill && item.artworkId == before.artworkId;
    if (item.isUnchanged)
        return;
    if (const auto growth = standsStill ? item.artwork->growthSince(before.artworkId) : std::nullopt) {
        damage.add(pixelArea(item.transform, *growth) & item.area);
    } else {
        damage.add(before.area);
        damage.add(item.area);
    }
}

} // namespace

void Damage::add(QRect area)
{
    if (area.isEmpty())
        return;
    const auto touches = [&area](const QRect& other) { return other.intersects(area); };
    // A merged area may touch others that the original did not, so the search starts over until
    // none is hit. The stored areas therefore never overlap.
    for (auto hit = std::ranges::find_if(_areas, touches); hit != _areas.end();
         hit = std::ranges::find_if(_areas, touches)) {
        area |= *hit;
        _areas.erase(hit);
    }
    _areas.push_back(area);
}

QRegion Damage::region() const
{
    constexpr int MOST_RECTANGLES = 48;
    QRegion region;
    for (const QRect& area : _areas)
        region += area;
    return region.rectCount() > MOST_RECTANGLES ? region.boundingRect() : region;
}

void addChanges(Damage& damage, std::span<const Item> before, std::span<Item> now, std::chrono::microseconds time)
{
    std::unordered_multimap<quint64, const Item*> unmatched; // A mask that serves twice has its key twice.
    for (const Item& item : before) {
        if (item.artwork)
            unmatched.emplace(item.key, &item);
    }

    // The furthest earlier item matched so far; a match that lies before it has changed its place
    // in the order. With A, B before and B, A now, B sets the mark and A counts as reordered.
    const Item* highest = before.data();
    for (Item& item : now) {
        if (!item.artwork)
            continue;
        const auto match = unmatched.find(item.key);
        if (match == unmatched.end()) {
            item.changedAt = time;
            damage.add(item.area);
            continue;
        }
        // Extracting takes one entry even where a key occurs twice. What is left at the end has
        // vanished, and its area needs painting.
        const Item* earlier = unmatched.extract(match).mapped();
        if (item.artworkId != earlier->artworkId) {
            item.changesOften = time - earlier->changedAt < QUICK_SUCCESSION;
            item.changedAt = time;
        } else {
            item.changedAt = earlier->changedAt;
        }
        if (item.artwork->isWorthCaching())
            trackMotion(item, *earlier, time);
        addDifference(damage, item, *earlier, earlier < highest);
        highest = std::max(highest, earlier);
    }
    for (const auto& [key, gone] : unmatched)
        damage.add(gone->area);
}

QRect pixelArea(const QTransform& transform, const QRectF& bounds)
{
    // Cutting to this range first keeps the conversion to whole pixels from overflowing.
    constexpr double FAR = 1 << 20;
    const QRectF placed = transform.mapRect(bounds) & QRectF(-FAR, -FAR, 2 * FAR, 2 * FAR);
    if (placed.isEmpty() || !qIsFinite(placed.width() + placed.height()))
        return {};
    // Rounds outward, then adds 2 pixels on each side: 10.2 to 19.5 becomes 10 to 20, then 8 to
    // 22.
    return placed.toAlignedRect().adjusted(-2, -2, 2, 2);
}

DisplayList::DisplayList(const Node& root, const QTransform& transform, const QRect& viewport)
{
    // The root's own pose, alpha, visibility and mask are not applied, since it does not pass
    // through addNode().
    addContents(root, {transform, 1, viewport, 0, false});
}

void DisplayList::addNode(const Node& node, const Context& context)
{
    Context own = context;
    // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, but inside a mask each visible
    // node counts in full.
    own.alpha = context.isStencil ? 1 : context.alpha * std::min(node.alpha(), 1.0);
    if (!node.isVisible() || node.isMask() || own.alpha < FAINTEST_ALPHA)
        return;
    own.transform = node.pose().transform() * context.transform;
    if (node._isPressed)
        own.transform = pressedLook(node) * own.transform;

    if (node.mask() && !context.isStencil)
        addMasked(node, own);
    else
        addContents(node, own);
}

void DisplayList::addMasked(const Node& node, const Context& context)
{
    // Mixes the masks outside with this one, so that addDifference() notices when an item comes
    // under another mask. The mask's own items carry the complement.
    const quint64 masks = context.masks * 31 + node._serial * 7 + node.mask()->_serial;
    const auto count = [this] { return static_cast<int>(items.size()); };

    const int group = count();
    // The group's entry comes before its mask and content items and has no artwork, so
    // addChanges() skips it. It is kept by index because later additions may move the items in
    // memory.
    items.push_back({.key = node._serial * PartCount + Group});
    addContents(*node.mask(), {node.maskToLocal() * context.transform, 1, context.clip, ~masks, true});

    const int content = count();
    QRect opening;
    // The content is clipped to the union of the mask's areas; if that is empty, none of its
    // artworks is added.
    for (int i = group + 1; i < content; ++i)
        opening |= items[i].area;
    addContents(node, {context.transform, context.alpha, opening, masks, false});

    items[group].maskItems = content - group - 1;
    items[group].contentItems = count() - content;
    items[group].area = opening;
}

void DisplayList::addContents(const Node& node, const Context& context)
{
    addArtwork(node._graphics, node._serial * PartCount + Drawing, context);
    addArtwork(node.content(), node._serial * PartCount + Content, context);
    for (const auto& child : node.children())
        addNode(*child, context);
}

void DisplayList::addArtwork(Ref<const Artwork> artwork, quint64 key, const Context& context)
{
    if (!artwork)
        return;
    const QRect area = pixelArea(context.transform, artwork->bounds()) & context.clip;
    if (area.isEmpty())
        return;
    // Read beforehand, because the braces below are evaluated in order and the artwork is moved
    // away before its id is needed.
    const quint64 id = artwork->id();
    items.push_back({key, std::move(artwork), id, context.transform, context.alpha, context.masks, area});
}
