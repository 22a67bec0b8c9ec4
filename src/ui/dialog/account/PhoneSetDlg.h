#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Binds a mobile number to the account, with a code that the server sends by text message.
class PhoneSetDlg : public AccountDlg {
public:
    PhoneSetDlg();

protected:
    void submit() override;

private:
    bool checkNumber() const;
    bool checkCode() const;
    void ask(const QString& action, QVariantMap fields, Answered answered);
    void requestCode();
    void showWait(int seconds);
    void endWait();

    Ref<TextField> _phone;
    Ref<TextField> _code;
    Ref<TextField> _waitText;
    Ref<Node> _getCodeButton;
    int _secondsLeft = 0;
    Task _countdown;
};
