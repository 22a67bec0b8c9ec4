#include "ui/dialog/account/EmailSetDlg.h"

#include "base/Json.h"
#include "ui/Global.h"
#include "ui/dialog/account/AccountRules.h"
#include "utils/web/UserInfo.h"

using namespace AccountRules;

namespace {

constexpr auto LONG_TOAST = 5000ms;

} // namespace

EmailSetDlg::EmailSetDlg() : AccountDlg("EmailSetDialog"), _email(addField("email", {EMAIL_MAX, EMAIL_RESTRICT}))
{
    addButton("ok");
}

void EmailSetDlg::submit()
{
    const QString address = _email->text();
    if (address.isEmpty())
        return Global::alert(Global::STR_EMAIL_NULL);
    if (!isEmailAddress(address))
        return Global::alert(Global::STR_EMAIL_ERROR);

    const auto check = make<PostPHP>(awaitAnswer([this, address](const PostPHP& request) {
        if (request.isAccepted())
            Global::alert(Global::STR_EMAIL_EXIST);
        else
            changeAddress(address);
    }));
    check->_variables["email"] = address;
    check->load("isExistOfEmail");
}

void EmailSetDlg::changeAddress(const QString& address)
{
    const QString oldAddress = std::exchange(Global::__userInfo->_email, address);
    Global::__userInfo->updateEmail(awaitAnswer([this, oldAddress](const PostPHP& request) {
        if (request.isAccepted()) {
            Global::setValue(EMAIL_ACTIVATED_KEY); // That was the old address.
            const bool wasMailed = json::toInt(request.value("sendemail"), 1) != 0;
            Global::alert(wasMailed ? Global::STR_EMAIL_UPDATE_OK : Global::STR_EMAIL_UPDATE_ERR2, LONG_TOAST);
        } else {
            Global::__userInfo->_email = oldAddress;
            Global::alert(Global::STR_EMAIL_UPDATE_ERR);
        }
        endScene();
    }));
}
