#pragma once

#include "ui/dialog/BaseDialog.h"

/// A message with one confirming button. Its result is true when confirmed, and none when dismissed.
class CommTsDlg : public BaseDialog {
public:
    explicit CommTsDlg(QString tsText, QString title = {});

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

    Ref<Clip> _art;

private:
    QString _tsText;
    QString _title;
};
