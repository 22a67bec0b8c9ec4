#pragma once

#include "ui/BaseScene.h"

/// A scene over a dim backdrop. Touch and remote share one path through keyHandle():
/// a click on the child `ok` is Enter, one on `exit` or on the backdrop is BACK. While it is open, the marks of focus
/// beneath it wait, so that one mark shows, and it is on what Enter acts on.
class BaseDialog : public BaseScene {
public:
    explicit BaseDialog(double bgAlpha = 0.7);

protected:
    void drawBackground(quint32 color = 0, double alpha = 1);
    virtual void clickBg();

    void load() override;

    virtual void clickDown(const PointerEvent& e);
    /// A click.
    virtual void clickUp(const PointerEvent& e);
    /// The pointer was released, or has left its target.
    virtual void clickOut(const PointerEvent& e);

    Ref<Node> _bgSp;
    /// For subclasses that ignore keys while a request runs.
    bool _bKeyFlg = true;
};
