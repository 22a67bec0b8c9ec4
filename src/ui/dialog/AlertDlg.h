#pragma once

#include "ui/dialog/PanelDlg.h"
#include "ui/widget/FocusRing.h"

/// A question in HTML with two answers. The result function is called after the dialog has ended.
/// A remote moves a ring between the answers and gives the ringed one with Enter.
class AlertDlg : public PanelDlg {
public:
    static constexpr int RESULT_YES = 0;
    static constexpr int RESULT_NO = 1;
    static constexpr int RESULT_CANEL = 2;

    /// Without any size it takes two fifths of the stage.
    explicit AlertDlg(QString str, Callback<int> result = {}, int width = 0, int height = 0);

    QString _title = "温馨提示";
    QString _yesStr = "确认";
    QString _noStr = "取消";
    int _strSize = 28;

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void clickBg() override;

private:
    void answer(int result);
    void ring(int result);

    QString _str;
    Callback<int> _resultCb;
    Ref<Node> _panel;
    Ref<FocusRing> _focusRing;
    int _focused = RESULT_YES;
};
