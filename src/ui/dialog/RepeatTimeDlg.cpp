#include "ui/dialog/RepeatTimeDlg.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/web/PostPHP.h"

namespace {

constexpr int AT_REST = 1;
constexpr int PRESSED = 2;

} // namespace

RepeatTimeDlg::RepeatTimeDlg(const QString& tsText)
    : CommTsDlg("您的账号于" + tsText + "在其他设备上登录，如非本人操作，则密码已泄露，建议及时修改密码。", "账号提醒")
{}

void RepeatTimeDlg::load()
{
    CommTsDlg::load();
    const auto ok = _art->child("ok");
    const double width = _art->width();
    const double top = ok->bounds().top();
    ok->setVisible(false);
    _art->child("okRing")->setVisible(false);

    const auto esc = addSymbolButton("EscButton", "escbtn", [this] { leave(); });
    const auto again = addSymbolButton("AgainButton", "againbtn", [this] { logInAgain(); });
    const double gap = (width - esc->width() - again->width()) / 3;
    esc->setPosition(gap, top);
    again->setPosition(2 * gap + esc->width(), top);
}

Ref<Clip> RepeatTimeDlg::addSymbolButton(const QString& symbol, const QString& name, Action chosen)
{
    auto button = makeSymbol(symbol);
    button->setName(name);
    _art->addChild(button);

    Clip& look = *button;
    listen(look, Pointer::Down, [&look] {
        look.stopAt(PRESSED);
        SoundPlayer::playEffect("select");
    });
    for (const auto end : {Pointer::Up, Pointer::Out})
        listen(look, end, [&look] { look.stopAt(AT_REST); });
    listen(look, Pointer::Click, std::move(chosen));
    return button;
}

void RepeatTimeDlg::logInAgain()
{
    WaitingDlg::show(*this, Global::STR_LOGINING);
    make<PostPHP>(owned([this](const PostPHP& request) {
        loggedIn(request);
    }))->LogIn(Global::getValue("user").toString(), Global::getValue("passwd").toString());
}

void RepeatTimeDlg::loggedIn(const PostPHP& request)
{
    WaitingDlg::hide();
    if (!request.isAccepted())
        return Global::alert(request._status == PostPHP::IOERR ? Global::STR_NET_SERVER_ERROR
                                                               : Global::STR_LOGIN_ERROR);
    Global::alert(Global::STR_LOGIN_OK);
    Global::repeatStart();
    endScene();
}

void RepeatTimeDlg::leave()
{
    if (Global::isAndroid())
        return AppRoot::requestExit();
    endScene();
    mainScene()->dispatch(CustomEvent::LOGOUT_USER);
}
