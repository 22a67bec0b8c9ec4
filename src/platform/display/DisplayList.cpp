#include "platform/display/DisplayList.h"

#include "platform/display/Node.h"

namespace {

constexpr double FAINTEST_ALPHA = 1.0 / 512;

/// The parts of a node that can each become an item.
enum Part : quint64 { Drawing, Content, Group, PartCount };

/// A pressed button shrinks a little towards its centre and sinks.
QTransform pressedLook(const Node& button)
{
    constexpr double SHRINK_UNITS = 8;
    constexpr double SINK_UNITS = 2;
    const QRectF bounds = button.localBounds();
    const double scale = std::max(0.9, 1 - SHRINK_UNITS / std::max({bounds.width(), bounds.height(), 1.0}));
    const QPointF centre = bounds.center();
    return QTransform::fromTranslate(centre.x(), centre.y() + SINK_UNITS)
        .scale(scale, scale)
        .translate(-centre.x(), -centre.y());
}

} // namespace

QRect pixelArea(const QTransform& transform, const QRectF& bounds)
{
    constexpr double FAR = 1 << 20;
    const QRectF placed = transform.mapRect(bounds) & QRectF(-FAR, -FAR, 2 * FAR, 2 * FAR);
    if (placed.isEmpty() || !qIsFinite(placed.width() + placed.height()))
        return {};
    return placed.toAlignedRect().adjusted(-2, -2, 2, 2);
}

DisplayList::DisplayList(const Node& root, const QTransform& transform, const QRect& viewport)
{
    addContents(root, {transform, 1, viewport, 0, false});
}

void DisplayList::addNode(const Node& node, const Context& context)
{
    Context own = context;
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
    const quint64 masks = context.masks * 31 + node._serial * 7 + node.mask()->_serial;
    const auto count = [this] { return static_cast<int>(items.size()); };

    const int group = count();
    items.push_back({.key = node._serial * PartCount + Group});
    addContents(*node.mask(), {node.maskToLocal() * context.transform, 1, context.clip, ~masks, true});

    const int content = count();
    QRect opening;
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
    const quint64 id = artwork->id();
    items.push_back({key, std::move(artwork), id, context.transform, context.alpha, context.masks, area});
}
