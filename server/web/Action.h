#pragma once

#include "server/web/HttpListener.h"

#include <QJsonObject>

namespace server {

/// What an action answers. Results other than 0 are refusals; the app takes every multiple of 3 for a
/// successful sign-up and a negative one for a wrong password, so a plain refusal is 1.
struct Answer {
    static Answer ok(QJsonObject members = {}) { return {0, std::move(members)}; }
    static Answer refused(const QString& reason = {}, int result = 1) { return {result, {{"err_info", reason}}}; }
    static Answer okIf(bool success, const QString& reason = {}) { return success ? ok() : refused(reason); }

    int result = 0;
    QJsonObject members;
    QString ticket; ///< Goes out as the cookie.
};

/// One request for an action.
struct Call : Request {
    /// For an action that needs a log-in: the account, already checked against the ticket.
    int uid = 0;
    QString ticket;
};

struct Action {
    enum Endpoint { Main, Sibling, Sms };
    enum Access { Anyone, LoggedIn };

    Endpoint endpoint;
    Access access;
    std::function<Answer(const Call&)> run;
};

using Actions = QHash<QString, Action>;

} // namespace server
