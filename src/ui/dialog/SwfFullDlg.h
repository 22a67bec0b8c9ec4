#pragma once

#include "ui/dialog/BaseDialog.h"

/// Borrows a view and fits it to the stage, until a tap, Enter or BACK; then puts it back where it was.
class SwfFullDlg : public BaseDialog {
public:
    explicit SwfFullDlg(Ref<BaseUI> swf) : _swf(std::move(swf)) {}

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void unload() override;

private:
    Ref<BaseUI> _swf;
    std::weak_ptr<Node> _oldParent;
    Pose _oldPose;
};
