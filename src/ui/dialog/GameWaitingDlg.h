#pragma once

#include "ui/dialog/BaseDialog.h"

/// Gives the child one match character to look at until the opponent has finished too: its three cards, or its
/// stroke order. The result is true when the child has confirmed that it will wait no longer.
class GameWaitingDlg : public BaseDialog {
public:
    /// `type` is 0 for the card match.
    GameWaitingDlg(QString msg, const QStringList& hzArray, int type);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void clickBg() override {}

private:
    void showCards();
    void showStrokes();
    void showMessage();

    QString _msg;
    QString _hz;
    int _type;
};
