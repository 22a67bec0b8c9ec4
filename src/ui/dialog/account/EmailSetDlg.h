#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Changes the account's e-mail address; the server then mails a link that activates it.
class EmailSetDlg : public AccountDlg {
public:
    EmailSetDlg();

protected:
    void submit() override;

private:
    void changeAddress(const QString& address);

    Ref<TextField> _email;
};
