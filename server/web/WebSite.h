#pragma once

#include "server/web/AccountActions.h"
#include "server/web/Library.h"

namespace server {

/// Answers HTTP requests: actions on the three endpoints, the activation link, and files.
class WebSite {
public:
    WebSite(Accounts& accounts, const QString& wwwFolder, const QString& outboxFolder);

    Response respond(const Request& request);

private:
    Answer act(Action::Endpoint endpoint, const Request& request);

    Accounts& _accounts;
    AccountActions _accountActions;
    Library _library;
    Actions _actions;
};

} // namespace server
