#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Asks for the name that other players see. Its result is the nickname as a QString, or none when dismissed.
class NicknameSetDlg : public AccountDlg {
public:
    NicknameSetDlg();

protected:
    void clickBg() override { cancel(); }
    void submit() override;

private:
    void showCaption(const QString& name, const QString& text, double size, quint32 color);

    Ref<TextField> _nickname;
};
