#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Asks the server to send a password to the account's e-mail address or mobile number.
class ForgetPasswdDlg : public AccountDlg {
public:
    ForgetPasswdDlg();

protected:
    void submit() override;

private:
    Ref<TextField> _account;
};
