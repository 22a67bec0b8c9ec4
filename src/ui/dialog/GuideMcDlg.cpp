#include "ui/dialog/GuideMcDlg.h"

#include "ui/Symbols.h"

GuideMcDlg::GuideMcDlg(Type type) : BaseDialog(0), _type(type) {}

void GuideMcDlg::load()
{
    BaseDialog::load();
    const auto picture = makeSymbol("GuideMc");
    picture->stopAt(static_cast<int>(_type));
    picture->setPointerMode(PointerMode::Ignored);
    addUI(picture, _width / 2.0, _height / 2.0);
}

void GuideMcDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    // Enter presses the picture's one button.
    if (e.released(Key::Back) || e.released(Key::Enter))
        endScene();
}
