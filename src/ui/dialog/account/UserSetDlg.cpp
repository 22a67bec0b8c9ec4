/*
 * Changes the user name in two requests: the first asks whether the name is taken, and if it is
 * free and long enough, changeName() sends the second. The settings store keeps the last accepted
 * name.
 */
#include "ui/dialog/account/UserSetDlg.h"

#include "ui/Global.h"
#include "ui/dialog/account/AccountRules.h"
#include "utils/web/UserInfo.h"

using namespace AccountRules;

UserSetDlg::UserSetDlg()
    : AccountDlg("UserSetDialog"), _username(addField("username", {USERNAME_MAX, USERNAME_RESTRICT}))
{
    warnWhenFull(_username, Global::STR_USERNAME_OUT);
    addButton("ok");
}

void UserSetDlg::submit()
{
    const QString name = _username->text();
    if (name.isEmpty())
        return Global::alert(Global::STR_USERNAME_NULL);

    // Accepted means here that the name exists, so it is the case that stops the change. A name
    // that is both taken and too short is reported as taken.
    const auto check = make<PostPHP>(awaitAnswer([this, name](const PostPHP& request) {
        if (request.isAccepted())
            Global::alert(Global::STR_USER_EXIST);
        else if (name.size() < USERNAME_MIN)
            Global::alert(Global::STR_USER_SHORT);
        else
            changeName(name);
    }));
    check->_variables["name"] = name;
    check->load("isExistOfName");
}

void UserSetDlg::changeName(const QString& name)
{
    Global::__userInfo->_user = name;
    Global::__userInfo->updateUser(awaitAnswer([this, name](const PostPHP& request) {
        if (request.isAccepted())
            Global::setValue("user", name);
        // After a refusal the store still has the former name, which replaces the one set above
        // for the request.
        Global::__userInfo->_user = Global::getValue("user").toString();
        Global::alert(request.isAccepted() ? Global::STR_UPDATE_USER_OK : Global::STR_UPDATE_USER_ERROR);
        endScene();
    }));
}
