#pragma once

#include <QList>
#include <QRect>
#include <QStringView>

#include <vector>

/// One stroke of a character, in a box of 450 by 450 units: its contour, the line along its middle,
/// and a mask that tells which pixels belong to it.
class Strokes {
public:
    static constexpr int ORG_WIDTH = 450;
    static constexpr int ORG_HEIGHT = 450;

    /// The flags of a mask pixel. A pixel with any flag belongs to the stroke.
    enum Type : quint8 {
        TYPE_NONE = 0,
        TYPE_OUTLINE = 1,
        TYPE_INLINE = 2,
        TYPE_FILL = 4,
        TYPE_FILL_FILL = 8, ///< Painted by the brush.
    };

    /// The `count` strokes of a stored point list, in writing order. The list holds four runs of integers:
    /// each stroke's number of outline points, those points, each stroke's number of inline points, those points.
    /// What is missing counts as 0, and absurd counts and coordinates are cut down.
    static std::vector<Strokes> parse(int count, QStringView pointList);

    Strokes(QList<QPoint> outline, QList<QPoint> middle);

    /// The closed contour.
    QList<QPoint> outlinePoints;
    /// The middle line, from where the pen starts to where it ends.
    QList<QPoint> inlinePoints;
    int inlineTotals() const { return static_cast<int>(inlinePoints.size()); }

    /// The part of the box that the stroke can touch.
    QRect area() const { return _area; }
    /// TYPE_NONE outside the box.
    int getPixel(QPoint pixel) const { return isInMask(pixel) ? pColor[indexOf(pixel)] : quint8{TYPE_NONE}; }

    /// The brush: marks what can be reached from `centre` in a short straight line without leaving the stroke.
    /// Returns the pixels that it had not marked before.
    QList<QPoint> fillBox(QPoint centre);
    /// Takes the brush's marks off again.
    void clearBrush();

private:
    bool isInMask(QPoint p) const
    {
        return p.x() >= _area.left() && p.x() <= _area.right() && p.y() >= _area.top() && p.y() <= _area.bottom();
    }
    int indexOf(QPoint pixel) const { return (pixel.y() - _area.top()) * _area.width() + pixel.x() - _area.left(); }

    void setPixel(QPoint pixel, Type type);
    void drawLine(QPoint from, QPoint to, Type type);
    void drawStrokes(Type type);
    void toFill4(QPoint seed, Type type);

    QRect _area;
    std::vector<quint8> pColor; ///< The mask of the area, row by row.
};
