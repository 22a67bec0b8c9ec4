#pragma once

#include "ui/dialog/BaseDialog.h"

/// A message with one confirming button. Its result is true when confirmed, and none when dismissed.
class CommTsDlg : public BaseDialog {
public:
    explicit CommTsDlg(QString tsText, QString title = {});

    /// Pops the question up in `parent`, and calls `confirmed` if it is.
    static void confirm(Node& parent, const QString& question, Action confirmed);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

    Ref<Clip> _art;

private:
    QString _tsText;
    QString _title;
};
