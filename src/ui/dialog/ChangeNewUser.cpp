#include "ui/dialog/ChangeNewUser.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/widget/FocusUtil.h"

namespace {

/// The card is the one place that shows the password, and it may come while the child is still pressing Enter
/// through the welcome. So it stands that long before Enter can close it.
constexpr auto ENTER_DELAY = 2s;

} // namespace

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
    after(ENTER_DELAY, [this] { _takesEnter = true; });
}

void ChangeNewUser::unload()
{
    if (FocusUtil::isFocus(_notedBtn) || FocusUtil::isFocus(_changeBtn))
        FocusUtil::removeFocus();
    BaseDialog::unload();
}

/// The buttons stand side by side: Left and Right choose, and Enter presses the one with the ring, if it went down
/// after the card's first seconds.
void ChangeNewUser::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    // A key that is held goes down again and again; only its first time counts.
    if (e.pressed(Key::Enter) && !std::exchange(_isEnterHeld, true))
        _isEnterOurs = _takesEnter;
    const bool isOurEnter = e.released(Key::Enter) && std::exchange(_isEnterOurs, false);
    if (e.released(Key::Enter))
        _isEnterHeld = false;
    if (e.released(Key::Back)) {
        finish(false);
    } else if (!_notedBtn) {
        return;
    } else if (e.released(Key::Left)) {
        FocusUtil::setFocus(_notedBtn);
    } else if (e.released(Key::Right)) {
        FocusUtil::setFocus(_changeBtn);
    } else if (isOurEnter) {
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
