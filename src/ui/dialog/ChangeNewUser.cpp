#include "ui/dialog/ChangeNewUser.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/widget/FocusUtil.h"

void ChangeNewUser::load()
{
    BaseDialog::load();
    const auto art = makeSymbol("ChangeUser");
    addUI(art, CENTER, CENTER);
    setTextFieldText(art, "user_name", Global::getValue("user").toString());
    setTextFieldText(art, "user_password", Global::getValue("passwd").toString());

    _notedBtn = art->child("back_btn");
    _changeBtn = art->child("user_change");
    listen(*_notedBtn, Pointer::Click, [this] { clickBg(); });
    listen(*_changeBtn, Pointer::Click, [this] { finish(true); });
    FocusUtil::setFocus(_notedBtn);
}

void ChangeNewUser::unload()
{
    if (FocusUtil::isFocus(_notedBtn) || FocusUtil::isFocus(_changeBtn))
        FocusUtil::removeFocus();
    BaseDialog::unload();
}

/// The buttons stand side by side: Left and Right choose, Enter presses.
void ChangeNewUser::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Back)) {
        finish(false);
    } else if (!_notedBtn) {
        return;
    } else if (e.released(Key::Left)) {
        FocusUtil::setFocus(_notedBtn);
    } else if (e.released(Key::Right)) {
        FocusUtil::setFocus(_changeBtn);
    } else if (e.released(Key::Enter)) {
        if (FocusUtil::isFocus(_changeBtn))
            finish(true);
        else
            clickBg();
    }
}

void ChangeNewUser::finish(bool wantsChange)
{
    _eventInfo = wantsChange;
    endScene();
}
