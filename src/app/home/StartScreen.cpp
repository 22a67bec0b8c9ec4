#include "app/home/StartScreen.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/dialog/WaitingDlg.h"
#include "ui/dialog/account/SignInDlg.h"
#include "ui/widget/FocusUtil.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int AT_REST = 1;
constexpr int PRESSED = 2;

/// The channels that have a logo, in the order of its frames.
const QStringList LOGO_CHANNELS{"113", "104", "128"};
constexpr const char* SECOND_LOGO_CHANNEL = "113";
constexpr QPointF SECOND_LOGO_POSITION{1700, 60};

bool isSignUpAccepted(const PostPHP& request)
{
    return request._retflg % 3 == 0 && !request.text("name").isEmpty() && !request.text("passwd").isEmpty();
}

QString whyLogInFailed(const PostPHP& request)
{
    if (request._status == PostPHP::IOERR)
        return Global::STR_NET_SERVER_ERROR;
    return request._retflg < 0 ? Global::STR_LOGIN_ERROR : request.errInfo(Global::STR_LOGIN_ERROR);
}

} // namespace

StartScreen::StartScreen(BaseScene& scene, Ref<Clip> mc, Callback<QJsonObject> loggedIn)
    : _scene(scene), _mc(std::move(mc)), _loggedIn(std::move(loggedIn))
{
    showFristLogo();
}

bool StartScreen::hasStoredAccount()
{
    return !Global::getValue("user").toString().isEmpty() && !Global::getValue("passwd").toString().isEmpty();
}

void StartScreen::showFristLogo()
{
    const auto logo = _mc->child<Clip>("sflogo");
    const int frame = static_cast<int>(LOGO_CHANNELS.indexOf(Global::PHONE_PLATFORM)) + 1;
    logo->setVisible(frame > 0);
    logo->stopAt(frame);
    _channelLogo = logo;

    if (Global::PHONE_PLATFORM == SECOND_LOGO_CHANNEL) {
        _channelLogo = makeSymbol("Sf360Logo");
        _channelLogo->setPosition(SECOND_LOGO_POSITION);
        _mc->addChild(_channelLogo);
    }
}

void StartScreen::arrive()
{
    _menuIndex = Focus::Start;
    showFocus();

    Clip& button = *startButton();
    // The button owns these, because each opening brings a new one.
    button.listen(button, Pointer::Down, [&button] { button.stopAt(AT_REST); });
    button.listen(button, Pointer::Up, [this] { showFocus(); });
    button.listen(button, Pointer::Out, [this, &button] {
        if (_menuIndex == Focus::Start && acceptsInput() && button.currentFrame() == AT_REST)
            button.play();
    });
}

void StartScreen::leave()
{
    if (const auto button = _mc->findChild<Clip>("start_btn"))
        button->stopAt(AT_REST);
    FocusUtil::removeFocus();
    if (const auto logo = std::exchange(_channelLogo, nullptr))
        logo->removeFromParent();
}

void StartScreen::showFocus()
{
    if (!acceptsInput())
        return;
    const auto login = _mc->child("login");
    if (_menuIndex == Focus::Login) {
        startButton()->stopAt(AT_REST);
        FocusUtil::setFocus(login);
    } else {
        startButton()->playFrom(AT_REST);
        if (FocusUtil::isFocus(login))
            FocusUtil::removeFocus();
    }
}

void StartScreen::keyHandle(const KeyEvent& e)
{
    if (e.pressed(Key::Enter) && _menuIndex == Focus::Start)
        startButton()->stopAt(PRESSED);
    if (!e.isUp())
        return;

    switch (e.keyCode) {
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
        _menuIndex = _menuIndex == Focus::Start ? Focus::Login : Focus::Start;
        showFocus();
        break;
    case Key::Enter:
        showFocus();
        _menuIndex == Focus::Start ? gotoStart() : gotoSignDlg();
        break;
    case Key::Menu:
        gotoSignDlg();
        break;
    default:
        break;
    }
}

void StartScreen::clickHandle(const PointerEvent& e)
{
    if (e.targetName() == "start_btn")
        gotoStart();
    else if (e.targetName() == "login")
        gotoSignDlg();
}

void StartScreen::gotoStart()
{
    Global::setValue("isSignUp", false);
    if (hasStoredAccount())
        LogIn(Success::Silent);
    else
        SignUp();
    SoundPlayer::stop();
}

void StartScreen::SignUp()
{
    WaitingDlg::show(_scene, Global::STR_SIGNUPING);
    make<PostPHP>(owned([this](const PostPHP& request) { signedUp(request); }))->SignUp();
}

void StartScreen::signedUp(const PostPHP& request)
{
    WaitingDlg::hide();
    if (request._status == PostPHP::IOERR)
        return Global::alert(Global::STR_NET_SERVER_ERROR);
    if (!isSignUpAccepted(request))
        return Global::alert(request.errInfo(Global::STR_LOGIN_ERROR));

    Global::setValue("isSignUp", true);
    Global::setValue("uid", request.number("uid"));
    Global::setValue("user", request.text("name"));
    Global::setValue("passwd", request.text("passwd"));

    const bool hasNotice = request.number("xxxxx") == 1;
    if (hasNotice)
        Global::alert(request.text("err_info"), 5s);
    LogIn(hasNotice ? Success::Silent : Success::Announced);
}

void StartScreen::LogIn(Success success)
{
    const auto answered = [this, success](const PostPHP& request) {
        WaitingDlg::hide();
        if (!request.isAccepted())
            return Global::alert(whyLogInFailed(request));
        if (success == Success::Announced)
            Global::alert(Global::STR_LOGIN_OK);
        _loggedIn(*request._jsonArray);
    };
    WaitingDlg::show(_scene, Global::STR_LOGINING);
    make<PostPHP>(owned(answered))->LogIn(Global::getValue("user").toString(), Global::getValue("passwd").toString());
}

void StartScreen::gotoSignDlg()
{
    const auto dialog = make<SignInDlg>(true);
    listen(*dialog, CustomEvent::SIGNONE, [this, &signIn = *dialog] {
        signIn.endScene();
        gotoStart();
    });
    listen(*dialog, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        showFocus();
        if (e._info.has_value())
            _loggedIn(e.info<QJsonObject>());
    });
    dialog->popUpScene(&_scene);
}
