#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Sends a free text to the server.
class FeedBackDlg : public AccountDlg {
public:
    FeedBackDlg();

    /// The field takes the focus as soon as the dialog is shown, instead of showing its hint until it is tapped.
    bool _broadflg = false;

protected:
    void load() override;
    void submit() override;

private:
    void removeHint();

    Ref<TextField> _text;
    bool _showsHint = true;
};
