#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Asks whether to log out, and answers with a bool in "ExitScene".
/// After a yes it stays up until the log-out takes it down with its opener.
class LogoutDlg : public AccountDlg {
public:
    LogoutDlg() : AccountDlg("LogoutDialog") {}

protected:
    void unload() override {}
    void clickBg() override { cancel(); }
    void submit() override { dispatch(CustomEvent::EXIT_SCENE, {._info = true}); }

    void cancel() override
    {
        dispatch(CustomEvent::EXIT_SCENE, {._info = false});
        endScene();
    }
};
