#pragma once

#include "ui/dialog/CommTsDlg.h"

class PostPHP;

/// Says that the account has logged in on another device, and offers to log in again here or to leave.
class RepeatTimeDlg : public CommTsDlg {
public:
    /// `tsText` is the server's text for the time of that log-in.
    explicit RepeatTimeDlg(const QString& tsText);

protected:
    void load() override;
    void clickBg() override {}

private:
    Ref<Clip> addSymbolButton(const QString& symbol, const QString& name, Action chosen);
    void logInAgain();
    void loggedIn(const PostPHP& request);
    void leave();
};
