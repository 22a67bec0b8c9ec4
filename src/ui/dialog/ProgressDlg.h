#pragma once

#include "ui/dialog/PanelDlg.h"

/// The progress of a download. Its owner sets `_curPos` and `_totalPos`, then dispatches "update_progress" on it.
class ProgressDlg : public PanelDlg {
public:
    /// Reported after the dialog has ended.
    static constexpr int RESULT_OK = 0;
    /// Reported before it ends.
    static constexpr int RESULT_CANEL = 1;

    explicit ProgressDlg(Callback<int> result = {});

    QString _titleStr;
    QString _btnStr = "Ok";
    quint32 _barCol = 0x5050FF;
    Callback<int> _resultCb;
    /// In bytes. With an unknown total the bar stays empty.
    double _curPos = 0;
    double _totalPos = 0;

protected:
    void load() override;
    void clickBg() override;

private:
    void confirm();
    void updateProgress();

    Ref<Node> _bar;
    Ref<TextField> _counter;
};
