/*
 * Keeps the display tree and answers where its nodes lie and what the pointer hits. Parents hold
 * their children by Ref, while a child's pointer to its parent is a plain one that must be cleared
 * when the two part. Changes to the tree, pose, mask or drawing go through touch(), which has the
 * stage paint again. Points travel down the tree through the inverse of each child's pose, and
 * events travel up from the target to the root.
 */
#include "platform/display/Node.h"

#include "platform/display/DisplayList.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <atomic>

namespace {

// follow() goes through this list, so a property that is missing here would not move with a
// timeline.
constexpr std::array POSE_PROPERTIES{&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha};

quint64 nextSerial()
{
    static std::atomic<quint64> last = 0;
    return ++last;
}

std::optional<QPointF> intoChild(const Node& child, QPointF point)
{
    bool invertible = false;
    // A child scaled to 0 has no inverse; it gets no point and so cannot be hit.
    const QTransform inverse = child.pose().transform().inverted(&invertible);
    return invertible ? std::optional(inverse.map(point)) : std::nullopt;
}

} // namespace

const QString& PointerEvent::targetName() const
{
    return target->name();
}

QTransform Pose::transform() const
{
    // Qt applies the call named last first. With x = 10, scaleX = 2 and a rotation of 90, the
    // point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return QTransform::fromTranslate(x, y).rotate(rotation).scale(scaleX, scaleY);
}

Node::Node() : _serial(nextSerial()) {}

Node::~Node()
{
    // Cleared first so that the touch() within setMask() does not call on the stage for a node
    // that is going. Children may outlive their parent through other references, so their pointers
    // to it are cleared too.
    _isOnStage = false;
    setMask(nullptr);
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Node::retire()
{
    const Turn turn;
    Owner::retire();
    for (const auto& child : std::vector(_children))
        child->retire();
}

bool Node::contains(const Node& node) const
{
    const Node* ancestor = &node;
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

int Node::indexOf(const Node& child) const
{
    const auto found = std::ranges::find(_children, &child, &Ref<Node>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Node::addChild(const Ref<Node>& child)
{
    return insertChild(child, static_cast<int>(_children.size()));
}

bool Node::insertChild(const Ref<Node>& child, int index)
{
    if (!child || child->contains(*this) || index < 0 || index > std::ssize(_children))
        return false;
    const Turn turn;
    // `child` may be the very reference that its old parent is about to drop.
    const Ref<Node> moved = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (Node* oldParent = moved->_parent) {
        oldParent->touch();
        std::erase(oldParent->_children, moved);
    }
    // `index` was checked before the child left its old place. Putting a of a, b, c at index 3
    // first leaves b, c, so the index is cut to 2 and the order becomes b, c, a.
    _children.insert(_children.begin() + std::min<std::ptrdiff_t>(index, std::ssize(_children)), moved);
    moved->_parent = this;
    moved->setOnStage(_isOnStage);
    touch();
    return true;
}

void Node::removeFromParent()
{
    if (!_parent)
        return;
    const Turn turn;
    const Ref<Node> self = ref();
    // Has to come before setOnStage(false), after which touch() would no longer reach the stage.
    // `self` keeps the node alive once the parent drops its reference.
    touch();
    std::erase(std::exchange(_parent, nullptr)->_children, self);
    setOnStage(false);
}

void Node::removeChildren()
{
    while (!_children.empty())
        _children.back()->removeFromParent();
}

Ref<Node> Node::childAt(const QString& path) const
{
    // For "a/b" this looks up "a" here and "b" within it. Without a slash the position is -1, for
    // which left() returns the whole path.
    const auto slash = path.indexOf('/');
    const auto found = std::ranges::find(_children, path.left(slash), &Node::name);
    if (found == _children.end())
        return nullptr;
    return slash < 0 ? *found : (*found)->childAt(path.mid(slash + 1));
}

void Node::reportMissing(const QString& path) const
{
    qFatal("'%s' has no child '%s' of the expected kind", qUtf8Printable(_name), qUtf8Printable(path));
}

void Node::setOnStage(bool onStage)
{
    // Listeners may rearrange the tree, so they hear of it only once all of it is marked.
    std::vector<Ref<Node>> changed;
    markOnStage(onStage, changed);
    for (const auto& node : changed)
        node->dispatch(onStage ? AddedToStage : RemovedFromStage);
}

void Node::markOnStage(bool onStage, std::vector<Ref<Node>>& changed)
{
    // A node already marked this way ends the walk, so moving within the stage sends no events. A
    // node that no shared pointer owns yet is marked but not told.
    if (std::exchange(_isOnStage, onStage) == onStage)
        return;
    if (auto self = weak_from_this().lock())
        changed.push_back(std::move(self));
    for (const auto& child : _children)
        child->markOnStage(onStage, changed);
}

void Node::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void Node::setScale(double x, double y)
{
    setScaleX(x);
    setScaleY(y);
}

void Node::setVisible(bool visible)
{
    if (std::exchange(_visible, visible) != visible)
        touch();
}

void Node::pin(double Pose::*property, double value)
{
    if (std::ranges::find(_pinned, property) == _pinned.end())
        _pinned.push_back(property);
    // The property is pinned even if the value is the same or not finite. The finite check comes
    // first, so that such a value never gets into the pose.
    if (qIsFinite(value) && std::exchange(_pose.*property, value) != value)
        touch();
}

void Node::follow(const Pose& pose)
{
    for (const auto property : POSE_PROPERTIES) {
        if (_pose.*property != pose.*property && std::ranges::find(_pinned, property) == _pinned.end()) {
            _pose.*property = pose.*property;
            touch();
        }
    }
}

void Node::setMask(const Ref<Node>& mask)
{
    if (mask == _mask)
        return;
    // A count and not a flag, because one mask may serve several nodes.
    if (mask)
        ++mask->_maskUses;
    if (_mask)
        --_mask->_maskUses;
    _mask = mask;
    touch();
}

Graphics& Node::graphics()
{
    if (!_graphics)
        _graphics = std::make_shared<Graphics>([this] { touch(); });
    return *_graphics;
}

void Node::touch() const
{
    // A mask may stand outside the tree and still shape what is seen, so it counts as well.
    if ((_isOnStage || isMask()) && Stage::exists())
        Stage::get().invalidate();
}

QRectF Node::contentBounds() const
{
    const auto artwork = content();
    return artwork ? artwork->bounds() : QRectF();
}

bool Node::contentContains(QPointF point) const
{
    const auto artwork = content();
    return artwork && artwork->contains(point);
}

QRectF Node::localBounds() const
{
    QRectF bounds = contentBounds();
    if (_graphics)
        bounds |= _graphics->bounds();
    for (const auto& child : _children) {
        if (child->_visible && !child->_isOrnament)
            bounds |= child->bounds();
    }
    return bounds;
}

void Node::setWidth(double width)
{
    // A natural width of 50 and a wanted one of 100 give a scale of 2. A node without any width
    // keeps its scale.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(width / natural);
}

void Node::setHeight(double height)
{
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(height / natural);
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

QTransform Node::stageTransform() const
{
    return _parent ? _pose.transform() * _parent->stageTransform() : _pose.transform();
}

QTransform Node::maskToLocal() const
{
    // A mask with a parent is brought here by way of the stage; one without stands in this node,
    // so its pose is enough.
    return _mask->_parent ? _mask->stageTransform() * stageTransform().inverted() : _mask->_pose.transform();
}

void Node::drawInto(QImage& image, const QTransform& transform) const
{
    Renderer::paintOnce(DisplayList(*this, transform, image.rect()), image);
}

void Node::deliverUpwards(const Event& event)
{
    const Turn turn; // Keeps the whole path alive, whatever the listeners remove.
    // Collected before any listener runs, so that moving nodes during delivery does not change the
    // route.
    std::vector<Node*> path;
    for (Node* node = this; node; node = node->_parent)
        path.push_back(node);
    for (Node* node : path)
        node->deliver(event);
}

bool Node::ownShapesContain(QPointF local) const
{
    return contentContains(local) || (_graphics && _graphics->contains(local));
}

bool Node::covers(QPointF local) const
{
    // Unlike hit(), this ignores visibility, pointer modes and masks further down: for a mask only
    // the shapes count.
    return ownShapesContain(local) || std::ranges::any_of(_children, [local](const Ref<Node>& child) {
               const auto inner = intoChild(*child, local);
               return inner && child->covers(*inner);
           });
}

bool Node::maskCovers(QPointF local) const
{
    return !_mask || _mask->covers(maskToLocal().inverted().map(local));
}

Node* Node::targetAt(QPointF position)
{
    return hit(fromStage(position));
}

/// A node in mode Part that is hit returns itself, and its parent claims the hit.
Node* Node::hit(QPointF local)
{
    if (!_visible || isMask() || _pointerMode == PointerMode::Ignored || !maskCovers(local))
        return nullptr;
    const bool claimsAll = _pointerMode == PointerMode::Whole || _pointerMode == PointerMode::Button;
    // Goes from the last child, which is painted on top, to the first. A hit on a Part within a
    // Part climbs one parent at a time until it reaches a node of another mode.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const auto inner = intoChild(**child, local);
        if (Node* target = inner ? (*child)->hit(*inner) : nullptr)
            return claimsAll || target->_pointerMode == PointerMode::Part ? this : target;
    }
    // The node's own shapes lie below its children, so they are asked last.
    return ownShapesContain(local) ? this : nullptr;
}
