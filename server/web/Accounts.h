#pragma once

#include "server/web/Secrets.h"
#include "utils/store/SqliteUtil.h"

#include <chrono>

namespace server {

/// The server's database: accounts, and all that is kept for them.
class Accounts {
public:
    using Account = SqliteUtil::Row;

    /// Lower ids belong to the robots of the match server.
    static constexpr int FIRST_ID = 9001;

    explicit Accounts(secrets::Cost cost) : _cost(cost) {}
    bool open(const QString& path);

    enum class By { Id, Name, Email, Phone };
    std::optional<Account> find(By key, const QVariant& value) const;

    /// Makes an account with a name of its own.
    std::optional<Account> create(const QString& password);
    /// Sets columns, whose names must come from the code. False when that fails, as for a name that is taken.
    bool update(int id, const QVariantMap& columns);

    // Passwords.

    /// A recovery password counts too, and from its first use on replaces the old one.
    std::optional<Account> authenticate(const QString& name, const QString& password);
    bool setPassword(int id, const QString& password);
    bool setRecoveryPassword(int id, const QString& password);

    // Log-ins. A ticket is what the cookie holds.

    QString issueTicket(int id);
    bool isTicketOf(int id, const QString& ticket) const;
    void revokeOtherTickets(int id, const QString& ticket);

    // Codes that prove an e-mail address or a phone number. An account has at most one of each kind.

    enum class Proof { Email, Phone };
    bool expectCode(int id, Proof kind, const QString& target, const QString& code, std::chrono::seconds life);
    /// Uses the code up and gives the address or number that it was sent to. A few wrong tries use it up too.
    std::optional<QString> redeemCode(int id, Proof kind, const QString& code);

    // What the child has done.

    bool addStudiedCard(int id, int courseType, int card);
    QStringList studiedCards(int id, int courseType) const;
    bool addFeedback(int id, int type, const QString& content);
    bool addUsageLog(int id, const QString& json);

private:
    SqliteUtil _database;
    secrets::Cost _cost;
};

} // namespace server
