#include "ui/dialog/account/AccountDlg.h"

#include "platform/display/Stage.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/dialog/WaitingDlg.h"
#include "ui/widget/FocusUtil.h"

AccountDlg::AccountDlg(const QString& symbol) : _art(makeSymbol(symbol))
{
    _art->stopAll();
}

void AccountDlg::load()
{
    BaseDialog::load();
    addUI(_art, CENTER, CENTER);

    listen(Stage::get(), Keyboard::Opened, [this] { _art->setY(_lift.top); });
    listen(Stage::get(), Keyboard::Closed, [this, middle = _art->y()] {
        if (!_lift.holdsWhileEditing || !Stage::get().focus())
            _art->setY(middle);
    });
    if (_startsFocused && !_places.empty())
        focusPlace(0);
}

void AccountDlg::unload()
{
    dropInputFocus();
    BaseDialog::unload();
}

void AccountDlg::clickBg()
{
    dropInputFocus();
}

void AccountDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.isUp() && _bKeyFlg)
        keyReleased(e.keyCode);
}

void AccountDlg::keyReleased(Key key)
{
    switch (key) {
    case Key::Up:
        return moveFocus(-1);
    case Key::Down:
        return moveFocus(+1);
    case Key::Enter:
        return submit();
    case Key::Back:
        return cancel();
    default:
        return;
    }
}

Ref<TextField> AccountDlg::addField(const QString& name, const TextField::InputRules& rules, int textSize)
{
    auto field = _art->child<TextField>(name);
    Global::setTextFieldStyle(*field, rules.maxLength, rules.masked, rules.allowed, textSize);
    // A tap moves the focus too, and the keys go on from there.
    listen(*field, TextField::FocusIn, [this, place = static_cast<int>(_places.size())] {
        if (place != _focusedPlace)
            focusPlace(place);
    });
    _places.push_back(field);
    return field;
}

void AccountDlg::warnWhenFull(const Ref<TextField>& field, const QString& warning)
{
    listen(*field, TextField::Edited, [&field = *field, warning] {
        if (field.input().maxLength > 0 && field.text().size() >= field.input().maxLength)
            Global::alert(warning);
    });
}

void AccountDlg::addButton(const QString& name)
{
    _places.push_back(_art->child(name));
}

void AccountDlg::focusPlace(int place)
{
    _focusedPlace = place;
    const auto& node = _places.at(place);
    if (const auto field = std::dynamic_pointer_cast<TextField>(node)) {
        FocusUtil::removeFocus();
        field->takeFocus();
    } else {
        dropInputFocus();
        FocusUtil::setFocus(node);
    }
}

void AccountDlg::moveFocus(int steps)
{
    if (!_places.empty())
        focusPlace(std::clamp(_focusedPlace + steps, 0, static_cast<int>(_places.size()) - 1));
}

void AccountDlg::dropInputFocus()
{
    Stage::get().setFocus(nullptr);
}

PostPHP::Handler AccountDlg::awaitAnswer(Answered answered)
{
    _bKeyFlg = false;
    return owned([this, answered = std::move(answered)](const PostPHP& request) {
        _bKeyFlg = true;
        answered(request);
    });
}

PostPHP::Handler AccountDlg::showWaitingFor(Answered answered, const QString& title)
{
    WaitingDlg::show(*this, title);
    return awaitAnswer([answered = std::move(answered)](const PostPHP& request) {
        WaitingDlg::hide();
        answered(request);
    });
}
