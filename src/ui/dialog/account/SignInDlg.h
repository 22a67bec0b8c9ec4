#pragma once

#include "ui/ExitPrompt.h"
#include "ui/dialog/account/AccountDlg.h"

/// Logs in to an existing account. It sends "ExitScene" with the server's answer as a QJsonObject after a log-in,
/// and without one when the user closes it; ended from outside, it sends nothing.
/// "signOne" asks the opener to end it and make a new account.
class SignInDlg : public AccountDlg {
public:
    /// Without `bReturn`, BACK does not close the dialog but offers to quit the app.
    explicit SignInDlg(bool bReturn = false);

    void keyHandle(const KeyEvent& e) override;

protected:
    void unload() override { dropInputFocus(); }
    void clickBg() override {}
    void clickDown(const PointerEvent& e) override { showLook(e, PRESSED); }
    void clickOut(const PointerEvent& e) override { showLook(e, AT_REST); }
    void clickUp(const PointerEvent& e) override;
    void keyReleased(Key key) override;
    void focusPlace(int place) override;
    void submit() override { activate(focusedPlace()); }
    void cancel() override;

private:
    enum Place { NAME, PASSWORD, LOG_IN, FORGOT, NEW_ACCOUNT };

    Ref<Clip> button(int place) const;
    void showLook(const PointerEvent& e, int frame);
    void activate(int place);
    void logIn();
    void recoverPassword();
    void askForNewAccount();
    void finish(const std::any& result = {});

    const bool _bReturn;
    Ref<TextField> _username;
    Ref<TextField> _password;
    ExitPrompt _exitPrompt;
};
