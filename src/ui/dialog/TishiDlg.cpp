#include "ui/dialog/TishiDlg.h"

#include "ui/Symbols.h"
#include "ui/widget/TishiBox.h"

TishiDlg::TishiDlg(QString str) : _str(std::move(str)) {}

void TishiDlg::load()
{
    BaseDialog::load();
    add<TishiBox>(_str, false);

    // For those who cannot read yet.
    const auto hand = makeSymbol("SwipeRightHint");
    hand->setPointerMode(PointerMode::Ignored);
    addUI(hand, _width / 2.0, 540);

    onPointer(Pointer::Swipe, [this](const PointerEvent& e) {
        if (e.offset.x() == 1)
            answer(true);
    });
}

void TishiDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Right) || e.released(Key::Back))
        answer(e.keyCode == Key::Right);
}

void TishiDlg::answer(bool more)
{
    _eventInfo = more;
    endScene();
}
