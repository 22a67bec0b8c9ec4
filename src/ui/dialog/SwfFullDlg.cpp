#include "ui/dialog/SwfFullDlg.h"

void SwfFullDlg::load()
{
    BaseDialog::load();
    if (Node* home = _swf->parent())
        _oldParent = home->ref();
    _oldPose = _swf->pose();

    // By the view's own size: what its movie draws may reach beyond it.
    const double scale = std::min(1.0 * _width / _swf->_width, 1.0 * _height / _swf->_height);
    _swf->setScale(scale);
    addUI(_swf, std::max(0.0, _width - _swf->_width * scale) / 2, std::max(0.0, _height - _swf->_height * scale) / 2);
    listen(*_swf, Pointer::Click, [this] { endScene(); });
}

void SwfFullDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Enter) || e.released(Key::Back))
        endScene();
}

void SwfFullDlg::unload()
{
    BaseDialog::unload();
    _swf->setPosition(_oldPose.x, _oldPose.y);
    _swf->setScale(_oldPose.scaleX, _oldPose.scaleY);
    if (const auto home = _oldParent.lock())
        home->addChild(_swf);
}
