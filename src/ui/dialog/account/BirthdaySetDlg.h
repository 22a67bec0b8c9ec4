#pragma once

#include "ui/dialog/account/AccountDlg.h"
#include "ui/dialog/account/AccountRules.h"

/// Sets the account's birthday: Left and Right choose year, month or day, and Up and Down turn it.
class BirthdaySetDlg : public AccountDlg {
public:
    BirthdaySetDlg();

    void keyHandle(const KeyEvent& e) override;

protected:
    void clickUp(const PointerEvent& e) override;
    void submit() override;

private:
    void select(qsizetype part);
    void step(int direction);
    void showDate(QDate date);
    QString dateText() const;

    /// Year, month and day.
    QList<Ref<TextField>> _parts;
    qsizetype _selected = 0;
    Ref<Node> _selectionFrame;
    double _frameOffset = 0;
};
