#pragma once

#include "ui/dialog/account/AccountDlg.h"

/// Chooses the account's head picture from a strip that shows five of the six.
class HeadSetDlg : public AccountDlg {
public:
    static constexpr int DEF_HEAD_TOTAL = 6;
    static constexpr int SHOW_HEAD_NUM = 5;

    HeadSetDlg();

protected:
    void keyReleased(Key key) override;
    void clickUp(const PointerEvent& e) override;
    void clickBg() override { cancel(); }
    void submit() override;

private:
    /// Where the keys are, from the top. Enter confirms, shows the selected thumbnail, or does nothing.
    enum Row { CONFIRM_ROW = 1, THUMBNAIL_ROW, IDLE_ROW };

    void moveRow(int step);
    void moveSelection(int step);
    void scrollTo(int start);
    int selectedHead() const { return _start + _selected + 1; }
    void showSelected() { _largeHead->stopAt(selectedHead()); }

    Ref<Clip> _largeHead;
    int _row = CONFIRM_ROW;
    /// The heads scrolled out to the left.
    int _start = 0;
    /// The thumbnail, from 0.
    int _selected = 0;
};
