#include "ui/dialog/WaitingDlg.h"

#include "ui/BaseSprite.h"
#include "ui/Global.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"

void WaitingDlg::show(Node& parent, const QString& title, const Ref<Node>& dlg)
{
    const auto shown = getScene<WaitingDlg>();
    if (!shown)
        make<WaitingDlg>(title, dlg)->popUpScene(&parent);
    else if (shown->_titleLine && !title.isNull())
        shown->_titleLine->setText(title);
}

void WaitingDlg::hide()
{
    if (const auto shown = getScene<WaitingDlg>())
        shown->endScene();
}

WaitingDlg::WaitingDlg(QString title, Ref<Node> dlg) : _title(std::move(title)), _picture(std::move(dlg)) {}

void WaitingDlg::load()
{
    BaseDialog::load();
    if (!_picture) {
        _picture = makeSymbol("LoadingDialog");
        _picture->setScale(0.7);
    }
    addUI(_picture, CENTER, CENTER);

    if (!_title.isEmpty()) {
        _titleLine = BaseSprite::createTextEng(_title, Global::DIALOG_TEXT_SIZE, false, Align::Center, Palette::WHITE);
        _titleLine->setName("title");
        _titleLine->setWidth(_width);
        addUI(_titleLine, 0, _height - 3 * _titleLine->height());
    }
}
