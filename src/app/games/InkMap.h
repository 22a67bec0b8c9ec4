#pragma once

#include <QImage>

#include <vector>

/// Which cells of a character's picture hold ink, one cell to the unit.
class InkMap {
public:
    InkMap() = default;
    /// Every pixel that is not fully transparent is ink.
    explicit InkMap(const QImage& picture);

    QRect rect() const { return {{}, _size}; }
    /// False outside the picture.
    bool hasInk(QPoint cell) const { return rect().contains(cell) && _cells[cell.y() * _size.width() + cell.x()]; }
    int inkIn(const QRect& area) const;

private:
    QSize _size{0, 0};
    std::vector<quint8> _cells;
};
