/*
 * Logs in with a name and a password, or leads on to password recovery or a new account. Keys and
 * pointer meet in activate(), which acts on a place: the two fields come first, then the three
 * buttons in the order of BUTTONS. An accepted log-in saves the name and password and hands the
 * server's answer to finish(), which sends it to the opener and ends the scene.
 */
#include "ui/dialog/account/SignInDlg.h"

#include "ui/Global.h"
#include "ui/dialog/account/AccountRules.h"
#include "ui/dialog/account/ForgetPasswdDlg.h"

using namespace AccountRules;

namespace {

/// The places from LOG_IN on.
const QStringList BUTTONS{"login_btn", "forget_passwd", "login_one"};

} // namespace

SignInDlg::SignInDlg(bool bReturn)
    : AccountDlg("SignInDialog"), _bReturn(bReturn), _username(addField("username", {USERNAME_MAX, USERNAME_RESTRICT})),
      _password(addField("password", {PASSWD_MAX, PASSWD_RESTRICT, true}))
{
    for (const QString& name : BUTTONS)
        addButton(name);
}

void SignInDlg::keyHandle(const KeyEvent& e)
{
    // Enter in either field logs in too, so the log-in button is shown pressed for these places as
    // well. logIn() puts it back at rest.
    if (e.pressed(Key::Enter) && focusedPlace() <= LOG_IN)
        button(LOG_IN)->stopAt(PRESSED);
    AccountDlg::keyHandle(e);
}

void SignInDlg::keyReleased(Key key)
{
    if (key == Key::Left || key == Key::Right)
        moveFocus(key == Key::Left ? -1 : +1);
    else
        AccountDlg::keyReleased(key);
}

void SignInDlg::focusPlace(int place)
{
    // The other two buttons show the focus with their pressed frame. The log-in button stays at
    // rest, as its pressed frame is kept for an actual press.
    for (int other = LOG_IN; other <= NEW_ACCOUNT; ++other)
        button(other)->stopAt(other == place && place != LOG_IN ? PRESSED : AT_REST);
    AccountDlg::focusPlace(place);
}

Ref<Clip> SignInDlg::button(int place) const
{
    // Place 2, LOG_IN, is entry 0 of the list. The two fields have no entry, so a place below
    // LOG_IN must not be passed.
    return _art->child<Clip>(BUTTONS[place - LOG_IN]);
}

void SignInDlg::showLook(const PointerEvent& e, int frame)
{
    if (BUTTONS.contains(e.targetName()))
        setMovieClipFrame(_art, e.targetName(), frame);
}

void SignInDlg::clickUp(const PointerEvent& e)
{
    if (e.targetName() == "exit")
        finish();
    else if (BUTTONS.contains(e.targetName()))
        activate(LOG_IN + static_cast<int>(BUTTONS.indexOf(e.targetName())));
}

void SignInDlg::activate(int place)
{
    // Whatever is neither of these two logs in, and that includes both fields.
    if (place == FORGOT)
        recoverPassword();
    else if (place == NEW_ACCOUNT)
        askForNewAccount();
    else
        logIn();
}

void SignInDlg::logIn()
{
    button(LOG_IN)->stopAt(AT_REST);
    const QString name = _username->text();
    const QString password = _password->text();
    if (name.isEmpty() || password.isEmpty())
        return Global::alert(Global::STR_USERORPASSWD_NULL);

    // The name and password are copied, so the pair that gets saved is the one the server has
    // accepted, whatever the fields hold by then.
    const auto answered = [this, name, password](const PostPHP& request) {
        if (request._status == PostPHP::IOERR)
            return Global::alert(Global::STR_NET_SERVER_ERROR);
        // A negative flag gets the general message, while other refusals show the server's own
        // reason if there is one.
        if (request._retflg < 0)
            return Global::alert(Global::STR_LOGIN_ERROR);
        if (!request.isAccepted())
            return Global::alert(request.errInfo(Global::STR_LOGIN_ERROR));
        Global::alert(Global::STR_LOGIN_OK);
        Global::setValue("user", name);
        Global::setValue("passwd", password);
        finish(*request._jsonArray);
    };
    make<PostPHP>(showWaitingFor(answered, Global::STR_LOGINING))->LogIn(name, password);
}

void SignInDlg::recoverPassword()
{
    const auto recovery = make<ForgetPasswdDlg>();
    // Focuses the same place again once the recovery dialog has closed.
    listen(*recovery, CustomEvent::EXIT_SCENE, [this] { focusPlace(focusedPlace()); });
    recovery->startScene();
}

void SignInDlg::askForNewAccount()
{
    for (const char* key : {"user", "passwd", "firstInstall"})
        Global::setValue(key);
    dispatch(CustomEvent::SIGNONE);
}

void SignInDlg::cancel()
{
    if (_bReturn)
        finish();
    else
        _exitPrompt.backPressed();
}

void SignInDlg::finish(const std::any& result)
{
    // This is the one place that sends the event, which is why a dialog ended from outside stays
    // silent.
    dispatch(CustomEvent::EXIT_SCENE, {._info = result});
    endScene();
}
