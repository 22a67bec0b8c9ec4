/*
 * Takes an e-mail address or a mobile number and asks the server to send the password there. The
 * form of the account picks a Route, which holds both the request to make and the messages for its
 * outcomes, so submit() handles the two ways with the same steps.
 */
#include "ui/dialog/account/ForgetPasswdDlg.h"

#include "ui/Global.h"
#include "ui/dialog/account/AccountRules.h"

using namespace AccountRules;

namespace {

/// One way of sending the password, with what the user is told of each outcome.
struct Route {
    void (PostPHP::*ask)(const QString&);
    const char* sent;
    const char* notActivated;
    const char* unknown;
};

constexpr Route BY_EMAIL{&PostPHP::Forgot, Global::STR_EMAIL_MIMA, Global::STR_EMAIL_NOACTION,
                         Global::STR_EMAIL_EXIST2};
// By phone, an unknown account and one that is not activated get the same message.
constexpr Route BY_PHONE{&PostPHP::Forgot_phone, Global::STR_PHONE_MIMA, Global::STR_PHONE_NOACTION,
                         Global::STR_PHONE_NOACTION};

} // namespace

ForgetPasswdDlg::ForgetPasswdDlg()
    : AccountDlg("BangSetDialog"), _account(addField("email", {EMAIL_MAX, EMAIL_RESTRICT}))
{
    addButton("ok");
}

void ForgetPasswdDlg::submit()
{
    const QString account = _account->text();
    if (account.isEmpty())
        return Global::alert(Global::STR_INPUT_NULL);
    if (!isMobileNumber(account) && !isEmailAddress(account))
        return Global::alert(Global::STR_INPUT_ERROR);

    const Route route = isMobileNumber(account) ? BY_PHONE : BY_EMAIL;
    // The route is a local of submit(), so the callback keeps its own copy.
    const auto answered = [this, route](const PostPHP& request) {
        // A lost connection is ruled out first, since it says nothing about the account.
        if (request._status == PostPHP::IOERR)
            return Global::alert(Global::STR_NET_SERVER_ERROR);
        if (!request.isAccepted())
            return Global::alert(route.unknown);
        if (request.number("exist") == 1)
            return Global::alert(route.notActivated);
        Global::alert(route.sent);
        endScene();
    };
    std::invoke(route.ask, make<PostPHP>(showWaitingFor(answered)), account);
}
