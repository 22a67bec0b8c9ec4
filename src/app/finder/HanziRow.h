#pragma once

#include "app/finder/FinderKeys.h"

/// The characters found, six at a time in the middle of the stage, with an arrow on each side that has more.
class HanziRow : public Node {
public:
    HanziRow();

    /// Shows these tiles from the first.
    void setTiles(std::vector<Ref<HanziMc>> tiles);
    FinderCursor::Tiles tiles() const { return {static_cast<int>(_hanziArr.size()), _first}; }

    /// Marks that tile alone and brings it into view at once; nothing marks none.
    void setFocus(std::optional<int> number);

    /// Slides by up to a whole window: -1 to earlier tiles, +1 to later ones.
    void page(int direction);
    bool isSliding() const { return _slide.isActive(); }

private:
    int lastFirst() const;
    double rowX(int first) const;
    void restAt(int first);
    void showTiles(int from, int to);

    std::vector<Ref<HanziMc>> _hanziArr;
    int _first = 0;
    Ref<Node> _hanziSp;
    Ref<Clip> _leftMc;
    Ref<Clip> _rightMc;
    Task _slide;
};
