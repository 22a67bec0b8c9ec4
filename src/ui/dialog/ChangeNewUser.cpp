#include "ui/dialog/ChangeNewUser.h"

#include "ui/Global.h"
#include "ui/Symbols.h"

void ChangeNewUser::load()
{
    BaseDialog::load();
    const auto art = makeSymbol("ChangeUser");
    addUI(art, CENTER, CENTER);
    setTextFieldText(art, "user_name", Global::getValue("user").toString());
    setTextFieldText(art, "user_password", Global::getValue("passwd").toString());

    listen(*art->child("back_btn"), Pointer::Click, [this] { clickBg(); });
    listen(*art->child("user_change"), Pointer::Click, [this] { finish(true); });
}

void ChangeNewUser::keyHandle(const KeyEvent& e)
{
    if (e.released(Key::Back))
        finish(false);
}

void ChangeNewUser::finish(bool wantsChange)
{
    _eventInfo = wantsChange;
    endScene();
}
