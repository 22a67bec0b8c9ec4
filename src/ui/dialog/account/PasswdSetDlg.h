#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Changes the account's password, on the server and in the settings store.
class PasswdSetDlg : public AccountDlg {
public:
    PasswdSetDlg();

protected:
    void submit() override;

private:
    void changePassword(const QString& password);

    Ref<TextField> _password;
    Ref<TextField> _repetition;
};
