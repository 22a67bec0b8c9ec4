/*
 * Sends each HTTP request to an action, the account activation or the file library, and turns an
 * action's answer into a JSON response. The method and path decide first; for a POST, the form's
 * action name is then looked up in one table that joins the account and library actions. The
 * ticket travels in a cookie, which is set from an answer and read back on later calls.
 */
#include "server/web/WebSite.h"

#include <QJsonDocument>

namespace server {
namespace {

constexpr const char* COOKIE = "drov_ticket";

const QHash<QString, Action::Endpoint> ENDPOINTS{
    {"/app/drov/v3/applink_v3.php", Action::Main},
    {"/plix/applink.php", Action::Sibling},
    {"/drov/sms.php", Action::Sms},
};

Response toResponse(Answer answer)
{
    answer.members["RES_NUMS"] = answer.result;
    // The app takes an answer only with exactly two characters before the object, and none after it.
    Response response{.contentType = "application/json; charset=utf-8",
                      .body = "  " + QJsonDocument(answer.members).toJson(QJsonDocument::Compact)};
    if (!answer.ticket.isEmpty())
        response.cookie = QString("%1=%2; Path=/; HttpOnly; SameSite=Strict").arg(COOKIE, answer.ticket).toLatin1();
    return response;
}

} // namespace

// The table starts from what _accountActions returns, so _actions has to stay declared after it in
// the class.
WebSite::WebSite(Accounts& accounts, const QString& wwwFolder, const QString& outboxFolder)
    : _accounts(accounts), _accountActions(accounts, Outbox(outboxFolder)), _library(wwwFolder),
      _actions(_accountActions.actions())
{
    _actions.insert(_library.actions());
}

Response WebSite::respond(const Request& request)
{
    // Both must agree: a GET of /drov/sms.php ends here, and so does a POST to a path outside
    // ENDPOINTS.
    if (request.isPost != ENDPOINTS.contains(request.path))
        return {.status = 405, .body = "Method not allowed\n"};
    if (request.isPost)
        return toResponse(act(ENDPOINTS[request.path], request));
    if (request.path == AccountActions::ACTIVATION_PATH)
        return _accountActions.activate(request);
    return _library.file(request.path);
}

Answer WebSite::act(Action::Endpoint endpoint, const Request& request)
{
    const auto action = _actions.constFind(request.field("action"));
    // A known action sent to the wrong endpoint is refused just like an unknown one.
    if (action == _actions.constEnd() || action->endpoint != endpoint)
        return Answer::refused("无效的请求");

    // A uid that is missing or not a number becomes 0.
    const Call call{request, request.field("uid").toInt(), request.cookies.value(COOKIE)};
    if (action->access == Action::LoggedIn && !_accounts.isTicketOf(call.uid, call.ticket))
        return Answer::refused("请重新登录");
    return action->run(call);
}

} // namespace server
