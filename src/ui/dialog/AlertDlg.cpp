#include "ui/dialog/AlertDlg.h"

#include "ui/BaseSprite.h"

AlertDlg::AlertDlg(QString str, Callback<int> result, int width, int height)
    : PanelDlg(width, height), _str(std::move(str)), _resultCb(std::move(result))
{
    if (width == 0 && height == 0) {
        _dlgWidth = _width * 2 / 5;
        _dlgHeight = _height * 2 / 5;
    }
}

void AlertDlg::load()
{
    PanelDlg::load();
    const auto panel = addPanel(
        _title, {{"yes", _yesStr, [this] { answer(RESULT_YES); }}, {"no", _noStr, [this] { answer(RESULT_NO); }}});

    const auto message = BaseSprite::createTextEngHTML(_str, _strSize, false, Align::Left);
    message->setName("message");
    message->setPosition(5, titleBottom() + 10);
    message->setSize(_dlgWidth - 10, upperHeight() - message->y());
    panel->addChild(message);
}

void AlertDlg::clickBg()
{
    if (_bCancel)
        answer(RESULT_CANEL);
}

void AlertDlg::answer(int result)
{
    endScene();
    _resultCb(result);
}
