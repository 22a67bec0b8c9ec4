#pragma once

#include "server/web/Accounts.h"
#include "server/web/Action.h"
#include "server/web/Outbox.h"

namespace server {

/// The actions that concern an account: signing up and in, its fields, proving addresses, and the study record.
class AccountActions {
public:
    static constexpr const char* ACTIVATION_PATH = "/app/drov/activate";

    AccountActions(Accounts& accounts, Outbox outbox) : _accounts(accounts), _outbox(std::move(outbox)) {}

    Actions actions();
    /// The page behind the link of an activation mail.
    Response activate(const Request& request);

private:
    Answer signUp(const Call& call);
    Answer logIn(const Call& call);
    Answer resumeCheck(const Call& call);
    Answer repeatLogin(const Call& call);
    Answer updatePassword(const Call& call);
    Answer sync(const Call& call);
    Answer changeEmail(const Call& call);
    Answer recover(Accounts::By key, const QString& recipient);
    Answer sendCode(const Call& call);
    Answer checkCode(const Call& call);
    Answer setStudied(const Call& call);
    Answer addUsageLog(const Call& call);

    Accounts::Account accountOf(const Call& call) const;
    bool belongsToAnother(Accounts::By key, const QString& value, int uid) const;

    Accounts& _accounts;
    Outbox _outbox;
};

} // namespace server
