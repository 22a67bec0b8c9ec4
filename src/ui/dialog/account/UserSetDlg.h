#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Changes the account's name, on the server and in the settings store.
class UserSetDlg : public AccountDlg {
public:
    UserSetDlg();

protected:
    void submit() override;

private:
    void changeName(const QString& name);

    Ref<TextField> _username;
};
