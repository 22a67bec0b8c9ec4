#pragma once

#include "ui/dialog/BaseDialog.h"

/// The account card: shows the name and password that the automatic sign-up made, so that a parent can
/// note them. Its result is true when they want to change them, and false otherwise.
class ChangeNewUser : public BaseDialog {
public:
    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void unload() override;

private:
    void finish(bool wantsChange);

    Ref<Node> _notedBtn; ///< "记住了"
    Ref<Node> _changeBtn;
    bool _takesEnter = false;
    /// Whether the Enter that is down went down while the card took it.
    bool _isEnterOurs = false;
    bool _isEnterHeld = false;
};
