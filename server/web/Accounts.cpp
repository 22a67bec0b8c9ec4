/*
 * Keeps accounts in an SQLite database, along with their log-in tickets, proof codes and study
 * record. open() comes first, since it makes the tables that the other methods query. Passwords
 * are stored as slow salted hashes, while tickets and codes are stored as plain digests that SQL
 * can compare. Writes report success by the number of rows they changed, so a failed statement and
 * an account that does not exist both come out as false.
 */
#include "server/web/Accounts.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace server {
namespace {

constexpr int TICKETS_KEPT = 20;
constexpr int MOST_TRIES = 5;

// An existing table is left as it is, so a column added here does not reach a database that
// already has the table. Apart from account, rows are inserted by position, so the order of
// columns matters.
constexpr std::array TABLES{
    R"(account (
        id integer primary key, name text not null unique, password text not null, recovery text default '',
        birthday text default '', email text default '', email_confirmed integer default 0, phone text default '',
        studymode integer default 1, lockmode integer default 0, defheadid integer default 1,
        onlinetime integer default 0, lockid integer default 6, lockidstr text default '6|3|3|3',
        daytotals integer default 1, last_day text not null, device text default '', device_time text default ''))",
    "ticket (digest text primary key, account integer not null)",
    R"(code (account integer, kind integer, target text, digest text, expires integer, tries integer default 0,
        primary key (account, kind)))",
    "studied (account integer, type integer, card integer, primary key (account, type, card))",
    "feedback (account integer, time text, type integer, content text)",
    "usage (account integer, time text, log text)",
};

QString timeStamp()
{
    return Clock::get().now().toString(Qt::ISODate);
}

} // namespace

bool Accounts::open(const QString& path)
{
    return _database.open(path, SqliteUtil::Mode::ReadWrite) && std::ranges::all_of(TABLES, [this](const char* table) {
               return _database.execute(QString("create table if not exists ") + table).has_value();
           });
}

std::optional<Accounts::Account> Accounts::find(By key, const QVariant& value) const
{
    // The order must match that of By, whose value is the index.
    constexpr std::array CONDITIONS{"id = ?", "name = ?", "email = ? collate nocase", "phone = ?"};
    // Accounts without an e-mail address or phone number hold an empty string there, so an empty
    // value would match one of them.
    if (value.toString().isEmpty())
        return std::nullopt;
    return firstOf(_database.queryColumn("*", "account", CONDITIONS[static_cast<size_t>(key)], {value}),
                   std::identity());
}

std::optional<Accounts::Account> Accounts::create(const QString& password)
{
    QString name;
    // Draws again while the name is taken, because the column is unique.
    while (name.isEmpty() || find(By::Name, name))
        name = "hu" + secrets::random(7, u"0123456789");
    // The first account in an empty table gets FIRST_ID, later ones the highest id plus one.
    // Columns not named here take the defaults of the table.
    _database.execute(
        "insert into account (id, name, password, last_day) "
        "values ((select coalesce(max(id) + 1, ?) from account), ?, ?, ?)",
        {FIRST_ID, name, secrets::hashPassword(password, _cost), Clock::get().today().toString(Qt::ISODate)});
    return find(By::Name, name);
}

bool Accounts::update(int id, const QVariantMap& columns)
{
    if (columns.isEmpty())
        return true;
    // A map gives its keys and values in the same order, so each placeholder meets its value:
    // password and recovery become "password = ?, recovery = ?". The id is appended last, for the
    // where clause.
    const QString assignments = columns.keys().join(" = ?, ") + " = ?";
    return _database.execute("update account set " + assignments + " where id = ?", columns.values() << id) > 0;
}

std::optional<Accounts::Account> Accounts::authenticate(const QString& name, const QString& password)
{
    auto account = find(By::Name, name);
    if (!account || secrets::isPassword(password, account->value("password").toString()))
        return account;
    // Reached only when the normal password did not match. An account without a recovery password
    // has an empty hash, which matches nothing.
    if (!secrets::isPassword(password, account->value("recovery").toString()))
        return std::nullopt;
    const int id = account->value("id").toInt();
    // No issued ticket has the digest of an empty one, so this ends all log-ins of the account
    // before the password changes.
    revokeOtherTickets(id, {});
    return setPassword(id, password) ? account : std::nullopt;
}

bool Accounts::setPassword(int id, const QString& password)
{
    // Clearing the recovery password in the same statement means that an older one stops working
    // as soon as a new password is set.
    return update(id, {{"password", secrets::hashPassword(password, _cost)}, {"recovery", ""}});
}

bool Accounts::setRecoveryPassword(int id, const QString& password)
{
    return update(id, {{"recovery", secrets::hashPassword(password, _cost)}});
}

QString Accounts::issueTicket(int id)
{
    QString ticket = secrets::newToken();
    _database.execute("insert into ticket values (?, ?)", {secrets::digest(ticket), id});
    // Skips the newest TICKETS_KEPT rows and deletes the rest; a limit of -1 means no limit. With
    // 21 tickets, just the oldest goes.
    _database.execute("delete from ticket where rowid in "
                      "(select rowid from ticket where account = ? order by rowid desc limit -1 offset ?)",
                      {id, TICKETS_KEPT});
    return ticket;
}

bool Accounts::isTicketOf(int id, const QString& ticket) const
{
    return !_database.queryColumn("1", "ticket", "account = ? and digest = ?", {id, secrets::digest(ticket)}).isEmpty();
}

void Accounts::revokeOtherTickets(int id, const QString& ticket)
{
    _database.execute("delete from ticket where account = ? and digest != ?", {id, secrets::digest(ticket)});
}

bool Accounts::expectCode(int id, Proof kind, const QString& target, const QString& code, std::chrono::seconds life)
{
    const qint64 expires = Clock::get().now().toSecsSinceEpoch() + life.count();
    // The primary key is account and kind, so a new code replaces the earlier one and its count of
    // tries starts again at 0.
    return _database.execute("insert or replace into code values (?, ?, ?, ?, ?, 0)",
                             {id, static_cast<int>(kind), target, secrets::digest(code), expires}) > 0;
}

std::optional<QString> Accounts::redeemCode(int id, Proof kind, const QString& code)
{
    const QVariantList which{id, static_cast<int>(kind)};
    // The try is counted before the code is compared, so wrong ones count too. The fifth try sees
    // tries = 5 and can still succeed; the sixth fails even with the right code.
    _database.execute("update code set tries = tries + 1 where account = ? and kind = ?", which);
    // Checking and deleting in one statement lets a code succeed only once. Without a matching row
    // the value is invalid, which becomes an empty result.
    const QVariant target = _database.queryValue(
        "delete from code where account = ? and kind = ? and digest = ? and tries <= ? and expires > ? returning "
        "target",
        which + QVariantList{secrets::digest(code), MOST_TRIES, Clock::get().now().toSecsSinceEpoch()});
    return target.isValid() ? std::optional(target.toString()) : std::nullopt;
}

bool Accounts::addStudiedCard(int id, int courseType, int card)
{
    // A card that is already there changes no row but is still a success, hence has_value() rather
    // than a count above 0.
    return _database.execute("insert or ignore into studied values (?, ?, ?)", {id, courseType, card}).has_value();
}

QStringList Accounts::studiedCards(int id, int courseType) const
{
    return allOf(_database.queryColumn("card", "studied", "account = ? and type = ? order by card", {id, courseType}),
                 [](const SqliteUtil::Row& row) { return row.first().toString(); });
}

bool Accounts::addFeedback(int id, int type, const QString& content)
{
    return _database.execute("insert into feedback values (?, ?, ?, ?)", {id, timeStamp(), type, content}) > 0;
}

bool Accounts::addUsageLog(int id, const QString& json)
{
    return _database.execute("insert into usage values (?, ?, ?)", {id, timeStamp(), json}) > 0;
}

} // namespace server
