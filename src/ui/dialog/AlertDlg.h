#pragma once

#include "ui/dialog/PanelDlg.h"

/// A question in HTML with two answers. The result function is called after the dialog has ended.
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

protected:
    void load() override;
    void clickBg() override;

private:
    void answer(int result);

    QString _str;
    Callback<int> _resultCb;
};
