#include "ui/dialog/AlertDlg.h"

#include "ui/BaseSprite.h"

namespace {

/// The ring lies within the button, clear of the panel's rounded corners, which would cut it off.
constexpr QMarginsF RING_INSET(28, 12, 28, 12);

const char* buttonName(int result)
{
    return result == AlertDlg::RESULT_YES ? "yes" : "no";
}

} // namespace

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
    _panel = addPanel(
        _title, {{"yes", _yesStr, [this] { answer(RESULT_YES); }}, {"no", _noStr, [this] { answer(RESULT_NO); }}});
    const Ref<Node>& panel = _panel;

    const auto message = BaseSprite::createTextEngHTML(_str, _strSize, false, Align::Left);
    message->setName("message");
    message->setPosition(5, titleBottom() + 10);
    message->setSize(_dlgWidth - 10, upperHeight() - message->y());
    panel->addChild(message);

    _focusRing = make<FocusRing>();
    ring(_focused);
}

void AlertDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (!_panel)
        return;
    if (e.released(Key::Left) || e.released(Key::Right))
        ring(_focused == RESULT_YES ? RESULT_NO : RESULT_YES);
    else if (e.released(Key::Enter))
        answer(_focused);
    else if (e.released(Key::Back))
        clickBg();
}

void AlertDlg::ring(int result)
{
    _focused = result;
    Node& button = *_panel->child(buttonName(result));
    const QRectF inside = button.localBounds() - RING_INSET;
    _focusRing->surround(button, inside, inside.height() / 2);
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
