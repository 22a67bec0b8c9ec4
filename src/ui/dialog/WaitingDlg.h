#pragma once

#include "ui/dialog/BaseDialog.h"

/// The one shared waiting box. While it is up it swallows every key and tap; only hide() removes it.
class WaitingDlg : public BaseDialog {
public:
    /// Pops the box up inside `parent`. While it is up, another call changes only the title, if it has one.
    static void show(Node& parent, const QString& title = {}, const Ref<Node>& dlg = nullptr);
    static void hide();

    WaitingDlg(QString title, Ref<Node> dlg);

protected:
    void load() override;

private:
    QString _title;
    Ref<Node> _picture;
    Ref<TextField> _titleLine;
};
