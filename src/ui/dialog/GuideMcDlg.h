#pragma once

#include "ui/dialog/BaseDialog.h"

/// A still picture that explains a screen, until BACK, Enter or a tap anywhere.
class GuideMcDlg : public BaseDialog {
public:
    /// The frames of the symbol `GuideMc`.
    enum class Type { MainMenu = 1, Compare, CardPage, Video, CardGrid };

    explicit GuideMcDlg(Type type);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

private:
    Type _type;
};
