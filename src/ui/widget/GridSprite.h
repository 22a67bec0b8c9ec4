#pragma once

#include "platform/display/Node.h"

/// A cell with a rounded background whose colour shows the focus.
class GridSprite : public Node {
public:
    /// `ellipse` is the diameter of the corners.
    GridSprite(int w, int h, int ellipse = 0, bool bBg = true);

    virtual bool isFocus() const { return _bFocus; }
    virtual void setFocus(bool focus);
    virtual void setTouchEnable(bool enable);
    /// Leaves the surface alone while input is off or the cell has no background.
    virtual void drawBg();
    /// A tap toggles the focus.
    virtual void clickHandle();
    /// Empties the cell, ends its callbacks and takes it off its parent.
    virtual void unload();

    quint32 BGCOLOR = 0xFFFFFF;
    quint32 LIGHTBGCOLOR = 0xE0E0E0;
    int _width;
    int _height;
    bool _bFocus = false;
    int _ellipse;
    bool _bHasBg;
    bool _bTouchEable = true;
    QString _name;
    double _alpha = 1;
};
