#include "ui/dialog/CommTsDlg.h"

#include "ui/BaseSprite.h"
#include "ui/Global.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"

CommTsDlg::CommTsDlg(QString tsText, QString title) : _tsText(std::move(tsText)), _title(std::move(title)) {}

void CommTsDlg::confirm(Node& parent, const QString& question, Action confirmed)
{
    const auto dialog = make<CommTsDlg>(question);
    parent.listen(*dialog, CustomEvent::EXIT_SCENE, [confirmed = std::move(confirmed)](const CustomEvent& e) {
        if (e.info<bool>())
            confirmed();
    });
    dialog->popUpScene(&parent);
}

void CommTsDlg::load()
{
    BaseDialog::load();
    _art = makeSymbol("CommTsDialog");
    _art->stopAll();
    addUI(_art, CENTER, CENTER);
    setTextFieldText(_art, "title", _title);

    const auto area = _art->child<TextField>("txt");
    const auto message =
        BaseSprite::createTextEng(_tsText, Global::DIALOG_TEXT_SIZE, false, Align::Center, Palette::INK);
    message->setName("message");
    message->setBox({area->width(), area->height(), true, VerticalAlign::Middle, Overflow::Shrink});
    message->setPosition(area->position());
    _art->addChild(message);
}

void CommTsDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Enter))
        _eventInfo = true;
    if (e.released(Key::Enter) || e.released(Key::Back))
        endScene();
}
