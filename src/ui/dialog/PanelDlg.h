#pragma once

#include "ui/dialog/BaseDialog.h"

/// What the question and the progress dialog share: a plain panel with a title and a row of buttons.
/// Set the fields between construction and showing. These dialogs ignore keys.
class PanelDlg : public BaseDialog {
public:
    static constexpr int BTN_HEIGHT = 60;

    /// Whether a tap on the backdrop cancels.
    bool _bCancel = true;
    int _dlgWidth;
    int _dlgHeight;
    quint32 _bgCol = 0xFFFFFF;
    double _alpha = 0.8;
    int _titleSize = 36;
    int _btnStrSize = 25;
    bool _bCircleRect = true;

protected:
    struct Button {
        QString name;
        QString label;
        Owner::Action action;
    };

    PanelDlg(int dlgWidth, int dlgHeight) : _dlgWidth(dlgWidth), _dlgHeight(dlgHeight) {}

    /// Builds the panel with its upper part centred on the stage.
    Ref<Node> addPanel(const QString& title, const std::vector<Button>& buttons);

    /// The height of the panel above the buttons.
    int upperHeight() const { return _dlgHeight - BTN_HEIGHT; }
    int titleBottom() const { return _titleSize + 20; }

private:
    void addMount(const QRectF& panel);
};
