#pragma once

#include "ui/dialog/BaseDialog.h"

/// Asks for a swipe to the right. Its result is true for that or the Right key, and false for BACK or a tap.
class TishiDlg : public BaseDialog {
public:
    static constexpr const char* PHONESTR2 = "已学内容复习完了，向右滑动，继续复习！";

    explicit TishiDlg(QString str = "新学内容复习完了，向右滑动，复习更多！");

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

private:
    void answer(bool more);

    QString _str;
};
