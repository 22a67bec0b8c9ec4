/*
 * Takes a new password twice and, when both agree and it is long enough, sends it to the server.
 * The settings store keeps the last accepted password, which is what a refused change falls back
 * on.
 */
#include "ui/dialog/account/PasswdSetDlg.h"

#include "ui/Global.h"
#include "ui/dialog/account/AccountRules.h"
#include "utils/web/UserInfo.h"

using namespace AccountRules;

// The second field copies the input rules of the first, so _password must stay declared before
// _repetition.
PasswdSetDlg::PasswdSetDlg()
    : AccountDlg("PasswdSetDialog"), _password(addField("passwd1", {PASSWD_MAX, PASSWD_RESTRICT, true})),
      _repetition(addField("passwd2", _password->input()))
{
    warnWhenFull(_password, Global::STR_PASSWD_OUT);
    warnWhenFull(_repetition, Global::STR_PASSWD_OUT);
    addButton("ok");
    _lift.holdsWhileEditing = true;
}

void PasswdSetDlg::submit()
{
    const QString password = _password->text();
    if (password.size() != _repetition->text().size())
        Global::alert(Global::STR_PASSWD_LEN_ERROR);
    else if (password != _repetition->text())
        Global::alert(Global::STR_PASSWD_ERROR);
    else if (password.size() < PASSWD_MIN)
        Global::alert(Global::STR_PASSWD_NULL);
    else
        changePassword(password);
}

void PasswdSetDlg::changePassword(const QString& password)
{
    // updatePasswd() is not given the password, so the new one is put in the user info first.
    Global::__userInfo->_passwd = password;
    Global::__userInfo->updatePasswd(awaitAnswer([this, password](const PostPHP& request) {
        if (request.isAccepted())
            Global::setValue("passwd", password);
        // The store has the new password after a success and still the old one after a failure, so
        // reading it back is right in both cases.
        Global::__userInfo->_passwd = Global::getValue("passwd").toString();
        Global::alert(request.isAccepted() ? Global::STR_PASSWD_OK : Global::STR_PASSWD_ERR);
        endScene();
    }));
}
