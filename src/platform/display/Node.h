#pragma once

#include "platform/core/Ref.h"
#include "platform/display/Graphics.h"
#include "platform/display/Input.h"

#include <QImage>

/// Where and how a node stands in its parent. It is scaled, then turned, then moved.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;

    QTransform transform() const;
    bool operator==(const Pose&) const = default;
};

/// How a node and all within it meet the pointer.
enum class PointerMode {
    Target,  ///< It takes the pointer, unless something within it does.
    Whole,   ///< It takes the pointer for all within it.
    Button,  ///< As Whole; it also shows the hand cursor and gives way when pressed.
    Part,    ///< Its shapes count as its parent's.
    Ignored, ///< The pointer passes through to what lies below.
};

/// An element of the display tree: its own vector drawing, with its children on top. Create it with make().
class Node : public Owner, public EventSource, public std::enable_shared_from_this<Node> {
public:
    static constexpr EventType<> AddedToStage{"addedToStage"};
    static constexpr EventType<> RemovedFromStage{"removedFromStage"};

    Node();
    ~Node() override;

    /// Ends the callbacks of this node and of everything within it.
    void retire() override;

    template <class T = Node>
    Ref<T> ref()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    // The tree.

    Node* parent() const { return _parent; }
    const std::vector<Ref<Node>>& children() const { return _children; }
    bool isOnStage() const { return _isOnStage; }
    /// Whether `node` is this node or lies within it.
    bool contains(const Node& node) const;
    /// -1 when `child` is not one.
    int indexOf(const Node& child) const;

    /// Puts `child` on top, taking it from where it was. False when that would make a loop.
    bool addChild(const Ref<Node>& child);
    /// False, too, when `index` is out of range.
    bool insertChild(const Ref<Node>& child, int index);
    void removeFromParent();
    void removeChildren();

    /// Creates a child on top.
    template <class T = Node, class... Args>
    Ref<T> add(Args&&... args)
    {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// The child of that name and type, or null. "a/b" names child b of child a.
    template <class T = Node>
    Ref<T> findChild(const QString& path) const
    {
        return std::dynamic_pointer_cast<T>(childAt(path));
    }

    /// A child that the built-in art is known to have; its absence is a broken build and ends the program.
    template <class T = Node>
    Ref<T> child(const QString& path) const
    {
        auto found = findChild<T>(path);
        if (!found)
            reportMissing(path);
        return found;
    }

    // Place and look. What is set here stays set, whatever a timeline says later.

    const Pose& pose() const { return _pose; }
    double x() const { return _pose.x; }
    double y() const { return _pose.y; }
    QPointF position() const { return {_pose.x, _pose.y}; }
    double scaleX() const { return _pose.scaleX; }
    double scaleY() const { return _pose.scaleY; }
    double rotation() const { return _pose.rotation; }
    double alpha() const { return _pose.alpha; }
    bool isVisible() const { return _visible; }

    void setX(double x) { pin(&Pose::x, x); }
    void setY(double y) { pin(&Pose::y, y); }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }
    void setScaleX(double scale) { pin(&Pose::scaleX, scale); }
    void setScaleY(double scale) { pin(&Pose::scaleY, scale); }
    void setScale(double x, double y);
    void setScale(double scale) { setScale(scale, scale); }
    void setRotation(double degrees) { pin(&Pose::rotation, degrees); }
    void setAlpha(double alpha) { pin(&Pose::alpha, alpha); }
    void setVisible(bool visible);

    /// A timeline's way to move the node: properties that code has set are left alone.
    void follow(const Pose& pose);

    /// Shows the node only where `mask` has shapes; null lifts the mask. The mask itself is not shown and
    /// its opacity and visibility do not matter. It stands where it is in the tree, or else in this node.
    void setMask(const Ref<Node>& mask);
    const Ref<Node>& mask() const { return _mask; }
    bool isMask() const { return _maskUses > 0; }

    /// An ornament (a focus ring, a badge) does not count towards its parent's size.
    void setOrnament(bool ornament) { _isOrnament = ornament; }

    Graphics& graphics();

    // Geometry.

    /// What is drawn, in the node's own coordinates.
    QRectF localBounds() const;
    /// The same in the parent's coordinates.
    QRectF bounds() const { return _pose.transform().mapRect(localBounds()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    /// Scales the node to that size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    QTransform stageTransform() const;
    QPointF toStage(QPointF local) const { return stageTransform().map(local); }
    QPointF fromStage(QPointF position) const { return stageTransform().inverted().map(position); }

    /// Paints the node in its own coordinates, moved by `transform`, over what `image` holds.
    void drawInto(QImage& image, const QTransform& transform = {}) const;

    // The pointer.

    PointerMode pointerMode() const { return _pointerMode; }
    void setPointerMode(PointerMode mode) { _pointerMode = mode; }
    /// The node that takes the pointer at a position on the stage; null when it hits nothing here.
    Node* targetAt(QPointF position);

    /// Dispatches on this node and then on each of its ancestors.
    template <class E>
    void bubble(EventType<E> type, std::type_identity_t<E> event)
    {
        event.type = type.name;
        deliverUpwards(event);
    }

protected:
    /// What a subclass shows between the vector drawing and the children.
    virtual Ref<const Artwork> content() const { return nullptr; }
    virtual QRectF contentBounds() const;
    virtual bool contentContains(QPointF point) const;
    /// Tells the stage that the look has changed.
    void touch() const;
    void setOnStage(bool onStage);

private:
    friend class DisplayList;
    friend class PointerTracker;

    Ref<Node> childAt(const QString& path) const;
    void reportMissing(const QString& path) const;
    void pin(double Pose::*property, double value);
    void deliverUpwards(const Event& event);
    void markOnStage(bool onStage, std::vector<Ref<Node>>& changed);
    bool ownShapesContain(QPointF local) const;
    bool covers(QPointF local) const;
    bool maskCovers(QPointF local) const;
    QTransform maskToLocal() const;
    Node* hit(QPointF local);

    const quint64 _serial;
    QString _name;
    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    Pose _pose;
    std::vector<double Pose::*> _pinned;
    Ref<Graphics> _graphics;
    Ref<Node> _mask;
    int _maskUses = 0;
    PointerMode _pointerMode = PointerMode::Target;
    bool _visible = true;
    bool _isOnStage = false;
    bool _isOrnament = false;
    bool _isPressed = false;
};
