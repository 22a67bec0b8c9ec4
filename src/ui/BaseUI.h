#pragma once

#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

/// A view with a size in design units.
class BaseUI : public Node {
public:
    /// As a coordinate of addUI(): in the middle.
    static constexpr int CENTER = -1;

    explicit BaseUI(int w = 0, int h = 0) : _width(w), _height(h) {}

    void setBackground(quint32 color, double alpha = 1);
    /// Paints the background over what was drawn before.
    virtual void onDraw();

    /// Adds `sp` at whole units: at index `order` when that is above 0, else on top.
    void addUI(const Ref<Node>& sp, double x = 0, double y = 0, int order = -1);

    // Lookups that forgive a missing parent or child. Where the child must exist, use Node::child().

    static Ref<Clip> getMovieClip(const Ref<Node>& parent, const QString& name);
    static Ref<TextField> getTextField(const Ref<Node>& parent, const QString& name);
    /// A frame beyond the clip's last changes nothing.
    static void setMovieClipFrame(const Ref<Node>& parent, const QString& name, int frame);
    /// A field that is not yet in the interface font changes to it, and to `textSize` when that is given.
    static void setTextFieldText(const Ref<Node>& parent, const QString& name, const QString& text, int textSize = -1);

    /// Fills a segment of a ring. Angles are in degrees, from the right and clockwise.
    static void drawSolidArc(Node& drawObj, const QColor& color, QPointF center, double innerRadius, double outerRadius,
                             double startAngle, double arcAngle, int steps = 20);

    int _width;
    int _height;

protected:
    quint32 _backgroudColor = 0;
    double _backgroudAlpha = 1;
};
