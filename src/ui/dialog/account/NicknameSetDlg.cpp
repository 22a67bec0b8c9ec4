/*
 * Asks for a nickname of up to 12 characters, starting from the present one, and hands it back
 * through _eventInfo without saving it itself. It uses the same "UserSetDialog" art as UserSetDlg,
 * so it writes its own title and advice into it.
 */
#include "ui/dialog/account/NicknameSetDlg.h"

#include "ui/Global.h"
#include "ui/Palette.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr int NICKNAME_MAX = 12;
constexpr int NICKNAME_SIZE = 40;
constexpr double TITLE_SIZE = 70;
constexpr double ADVICE_SIZE = 24;
constexpr quint32 ADVICE_COLOR = 0xFF0000;

} // namespace

NicknameSetDlg::NicknameSetDlg()
    : AccountDlg("UserSetDialog"), _nickname(addField("username", {NICKNAME_MAX}, NICKNAME_SIZE))
{
    showCaption("title", "设置昵称", TITLE_SIZE, Palette::INK);
    showCaption("ts", "建议昵称不要和用户名相同", ADVICE_SIZE, ADVICE_COLOR);
    // The user info must exist before this dialog is made.
    _nickname->setText(Global::__userInfo->_nickname);
    warnWhenFull(_nickname, "已超过昵称最大长度12位");
}

void NicknameSetDlg::showCaption(const QString& name, const QString& text, double size, quint32 color)
{
    const auto caption = _art->child<TextField>(name);
    caption->setFormat({Global::ENFONT, size, color, Align::Center});
    caption->setText(text);
}

void NicknameSetDlg::submit()
{
    if (_nickname->text().isEmpty())
        return Global::alert("昵称不能为空");
    // The result has to be in place before the scene ends.
    _eventInfo = _nickname->text();
    endScene();
}
