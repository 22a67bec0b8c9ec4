/*
 * Answers the app's account requests: signing up and in, passwords, profile fields, study records,
 * feedback and usage logs. actions returns a table from request name to endpoint, required access
 * and handler; the handlers check the text fields of a Call, then use Accounts for storage and the
 * outbox for messages. An e-mail address or phone number is proved in two requests: one stores a
 * code and sends it, a later one redeems it. activate stands apart, as it answers a link opened
 * from a mail with a page.
 */
#include "server/web/AccountActions.h"

#include "platform/core/Clock.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace server {
namespace {

using By = Accounts::By;

constexpr int WRONG_PASSWORD = -1;
constexpr auto SMS_CODE_LIFE = 10min;
constexpr auto MAIL_LINK_LIFE = 24h;
constexpr int LONGEST_FEEDBACK = 2000;
constexpr int LONGEST_DEVICE_ID = 100;

constexpr const char* PASSWORD = "[0-9a-zA-Z]{6,16}";
constexpr const char* PHONE = "[0-9]{11}";
constexpr const char* EMAIL = "(?=.{1,50}$)[!-~]+@[!-~]+\\.[!-~]+";

/// The fields that the app may set directly, and their forms.
const QHash<QString, QString> SYNCED_FIELDS{
    {"name", "[0-9a-zA-Z]{5,12}"}, {"birthday", "([0-9]{4}-[0-9]{1,2}-[0-9]{1,2})?"},
    {"studymode", "[0-4]"},        {"lockmode", "[01]"},
    {"defheadid", "[1-6]"},        {"onlinetime", "[0-9]{1,9}"},
    {"lockid", "[0-9]{1,6}"},      {"lockidstr", "[0-9]{1,6}(\\|[0-9]{1,6}){3,7}"},
};

bool hasForm(const QString& text, const QString& pattern)
{
    // Anchored, so the whole text must match; otherwise "93" would pass for [0-4] because of its
    // 3.
    return text.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

QString today()
{
    return Clock::get().today().toString(Qt::ISODate);
}

bool isNewDayFor(const Accounts::Account& account)
{
    // ISO dates sort as text in the order of time. An account with no last day yet compares as
    // earlier, so its first login counts as a new day.
    return account["last_day"].toString() < today();
}

} // namespace

Actions AccountActions::actions()
{
    const auto method = [this](Answer (AccountActions::*member)(const Call&)) { return std::bind_front(member, this); };
    const auto exists = [this](By key, const char* field) {
        return [=, this](const Call& call) { return Answer::okIf(_accounts.find(key, call.field(field)).has_value()); };
    };
    const auto recovery = [this](By key) {
        return [=, this](const Call& call) { return recover(key, call.field("account")); };
    };
    const auto isEmailConfirmed = [this](const Call& call) {
        const auto account = _accounts.find(By::Email, call.field("email"));
        return Answer::okIf(account && account->value("email_confirmed").toBool());
    };
    const auto studied = [this](const Call& call) {
        return Answer::ok({{"cardstr", _accounts.studiedCards(call.uid, call.field("type").toInt()).join(',')}});
    };
    const auto feedback = [this](const Call& call) {
        const QString content = call.field("content");
        return Answer::okIf(!content.isEmpty() && content.size() <= LONGEST_FEEDBACK &&
                            _accounts.addFeedback(call.uid, call.field("type").toInt(), content));
    };

    using enum Action::Endpoint;
    using enum Action::Access;
    return {
        {"SignUp", {Main, Anyone, method(&AccountActions::signUp)}},
        {"LogIn", {Main, Anyone, method(&AccountActions::logIn)}},
        {"isExistOfName", {Main, Anyone, exists(By::Name, "name")}},
        {"isExistOfEmail", {Main, Anyone, exists(By::Email, "email")}},
        {"isActivateEmail", {Main, Anyone, isEmailConfirmed}},
        {"isActivatePhone", {Main, Anyone, exists(By::Phone, "phone")}}, // A number is stored only once proved.
        {"Forgot", {Main, Anyone, recovery(By::Email)}},
        {"Forgot_phone", {Main, Anyone, recovery(By::Phone)}},
        {"ResumeCheck", {Main, LoggedIn, method(&AccountActions::resumeCheck)}},
        {"GetRepeatLogin", {Main, LoggedIn, method(&AccountActions::repeatLogin)}},
        {"UpdatePW", {Main, LoggedIn, method(&AccountActions::updatePassword)}},
        {"SyncSql", {Main, LoggedIn, method(&AccountActions::sync)}},
        {"GetCardStudyRec", {Main, LoggedIn, studied}},
        {"SetCardStudyRec", {Main, LoggedIn, method(&AccountActions::setStudied)}},
        {"sendFeekback", {Main, LoggedIn, feedback}},
        {"updateAppLog", {Main, LoggedIn, method(&AccountActions::addUsageLog)}},
        {"sendSMSMessage", {Sms, LoggedIn, method(&AccountActions::sendCode)}},
        {"checkSMSMessage", {Sms, LoggedIn, method(&AccountActions::checkCode)}},
    };
}

Accounts::Account AccountActions::accountOf(const Call& call) const
{
    // A missing account reads as one with empty fields, so callers need no check of their own.
    return _accounts.find(By::Id, call.uid).value_or(Accounts::Account());
}

bool AccountActions::belongsToAnother(By key, const QString& value, int uid) const
{
    // An account's own value does not count, so it may send the same address or number again.
    const auto holder = _accounts.find(key, value);
    return holder && holder->value("id").toInt() != uid;
}

/// Always a new account, because many devices share one id; and never the proposed password, which all of them share.
Answer AccountActions::signUp(const Call&)
{
    const QString password = secrets::newPassword();
    const auto account = _accounts.create(password);
    if (!account)
        return Answer::refused("注册失败，请稍后再试");
    return Answer::ok({{"uid", account->value("id").toInt()},
                       {"name", account->value("name").toString()},
                       {"passwd", password},
                       {"xxxxx", 0}});
}

Answer AccountActions::logIn(const Call& call)
{
    const auto known = _accounts.authenticate(call.field("account"), call.field("passwd"));
    if (!known)
        return Answer::refused("用户名或密码不正确", WRONG_PASSWORD);

    Accounts::Account account = *known;
    const int id = account["id"].toInt();
    // Kept from before the changes are merged into the account; after that last_day is today and
    // the test would say no.
    const bool isNewDay = isNewDayFor(account);
    QVariantMap changes{{"device", call.field("uuid").left(LONGEST_DEVICE_ID)},
                        {"device_time", Clock::get().now().toString("yyyy-MM-dd hh:mm")}};
    // daytotals counts days with a login: 4 becomes 5 at the first login of a day and stays 5 at
    // the next.
    if (isNewDay)
        changes.insert({{"last_day", today()}, {"daytotals", account["daytotals"].toInt() + 1}});
    if (!_accounts.update(id, changes))
        return Answer::refused("登录失败，请稍后再试");
    account.insert(changes);

    Answer answer = Answer::ok({{"curday", today()}, {"newday1", isNewDay ? 1 : 0}});
    for (const char* column : {"id", "birthday", "email", "phone", "studymode", "lockmode", "defheadid", "onlinetime",
                               "daytotals", "lockid", "lockidstr"})
        answer.members[column] = QJsonValue::fromVariant(account[column]);
    // The ticket comes last, so a login that could not be saved leaves none behind.
    answer.ticket = _accounts.issueTicket(id);
    return answer;
}

Answer AccountActions::resumeCheck(const Call& call)
{
    // This only looks: last_day is written by logIn, so the answer stays 1 until the next login.
    return Answer::ok({{"newday", isNewDayFor(accountOf(call)) ? 1 : 0}});
}

Answer AccountActions::repeatLogin(const Call& call)
{
    const Accounts::Account account = accountOf(call);
    // logIn stored the device id cut to 100 characters, so this one is cut alike; a longer id
    // would otherwise never match.
    const bool isElsewhere = account["device"].toString() != call.field("uuid").left(LONGEST_DEVICE_ID);
    return Answer::ok({{"repeatlogin", isElsewhere ? 1 : 0}, {"lasttime", account["device_time"].toString()}});
}

Answer AccountActions::updatePassword(const Call& call)
{
    if (!hasForm(call.field("newpw"), PASSWORD) || !_accounts.setPassword(call.uid, call.field("newpw")))
        return Answer::refused("密码应为6到16位字母或数字");
    // Other devices have to log in again, while the one that changed the password keeps its
    // ticket.
    _accounts.revokeOtherTickets(call.uid, call.ticket);
    return Answer::ok();
}

Answer AccountActions::sync(const Call& call)
{
    // Changes are gathered before any is written, so one bad field refuses the whole request and
    // nothing is saved.
    QVariantMap changes;
    for (const auto& [name, form] : SYNCED_FIELDS.asKeyValueRange()) {
        if (!call.has(name))
            continue;
        if (!hasForm(call.field(name), form))
            return Answer::refused("资料格式不正确");
        changes[name] = call.field(name);
    }
    if (!_accounts.update(call.uid, changes))
        return Answer::refused("资料保存失败");
    // By now the other fields are saved, and they stay so if the address is refused.
    return call.has("email") ? changeEmail(call) : Answer::ok();
}

Answer AccountActions::changeEmail(const Call& call)
{
    const QString email = call.field("email");
    if (!hasForm(email, EMAIL) || belongsToAnother(By::Email, email, call.uid))
        return Answer::refused("邮箱格式错误或已被使用");

    const QString code = secrets::newToken();
    const QString link =
        QString("%1%2?uid=%3&code=%4").arg(call.origin, ACTIVATION_PATH, QString::number(call.uid), code);
    // Each step runs only if the one before worked: the address is put on the account,
    // unconfirmed, once the code is stored and the mail handed over. A failure shows as a false
    // sendemail in an answer that is still ok.
    const bool isSent = _accounts.expectCode(call.uid, Accounts::Proof::Email, email, code, MAIL_LINK_LIFE) &&
                        _outbox.send(email, "请在24小时内打开下面的链接，激活您在识字乐园的邮箱：\n" + link) &&
                        _accounts.update(call.uid, {{"email", email}, {"email_confirmed", 0}});
    return Answer::ok({{"sendemail", isSent}});
}

Response AccountActions::activate(const Request& request)
{
    const int uid = request.field("uid").toInt();
    const auto email = _accounts.redeemCode(uid, Accounts::Proof::Email, request.field("code"));
    // Ownership is checked again, because another account may have taken the address since the
    // mail was sent. The address comes from the redeemed code, not from the request.
    const bool isDone = email && !belongsToAnother(By::Email, *email, uid) &&
                        _accounts.update(uid, {{"email", *email}, {"email_confirmed", 1}});
    const QString page = R"(<!doctype html><html lang="zh-CN"><meta charset="utf-8"><title>识字乐园</title>)"
                         R"(<body style="background:#FFF8E7;color:#42210B;text-align:center"><h1>%1</h1></html>)";
    return {isDone ? 200 : 410, "text/html; charset=utf-8",
            page.arg(isDone ? "邮箱已激活，谢谢！" : "这个链接已经失效了。").toUtf8()};
}

// exist is 0 when a new password was sent, and 1 when the address is known but unconfirmed, in
// which case nothing is sent. Phone numbers skip that test, as checkCode stores them after proof.
Answer AccountActions::recover(By key, const QString& recipient)
{
    const auto account = _accounts.find(key, recipient);
    if (!account)
        return Answer::refused("没有找到这个账号");
    if (key == By::Email && !account->value("email_confirmed").toBool())
        return Answer::ok({{"exist", 1}});

    // Anyone can ask for this, so the old password stays good until the new one is used.
    const QString password = secrets::newPassword();
    const QString text = QString("您在识字乐园的用户名：%1\n新密码：%2\n用新密码登录之前，原来的密码仍然有效。")
                             .arg(account->value("name").toString(), password);
    // Stored before it is sent, so a password that arrives can be used.
    if (!_accounts.setRecoveryPassword(account->value("id").toInt(), password) || !_outbox.send(recipient, text))
        return Answer::refused("发送失败，请稍后再试");
    return Answer::ok({{"exist", 0}});
}

Answer AccountActions::sendCode(const Call& call)
{
    const QString phone = call.field("phone");
    if (!hasForm(phone, PHONE))
        return Answer::refused("手机号码不正确");
    // checkCode tests this again, as the number may be taken while the code is on its way.
    if (belongsToAnother(By::Phone, phone, call.uid))
        return Answer::refused("手机号码已被使用");
    const QString code = secrets::random(6, u"0123456789");
    return Answer::okIf(_accounts.expectCode(call.uid, Accounts::Proof::Phone, phone, code, SMS_CODE_LIFE) &&
                            _outbox.send(phone, QString("识字乐园验证码：%1，10分钟内有效。").arg(code)),
                        "发送失败，请稍后再试");
}

Answer AccountActions::checkCode(const Call& call)
{
    const QString phone = call.field("phone");
    // redeemCode gives the number that the code was meant for, or nothing, so a wrong code and a
    // different number both fail here. The form needs no new check, because sendCode tested that
    // number.
    if (_accounts.redeemCode(call.uid, Accounts::Proof::Phone, call.field("code")) != phone)
        return Answer::refused("验证码不正确或已过期");
    return Answer::okIf(!belongsToAnother(By::Phone, phone, call.uid) && _accounts.update(call.uid, {{"phone", phone}}),
                        "手机号码已被使用");
}

Answer AccountActions::setStudied(const Call& call)
{
    // cardid runs from 1 to 99999 without leading zeros, so toInt cannot overflow.
    return Answer::okIf(hasForm(call.field("type"), "[0-9]") && hasForm(call.field("cardid"), "[1-9][0-9]{0,4}") &&
                        _accounts.addStudiedCard(call.uid, call.field("type").toInt(), call.field("cardid").toInt()));
}

Answer AccountActions::addUsageLog(const Call& call)
{
    // fromBase64 skips characters that do not belong, so bad input shows up only when the result
    // fails to parse as a JSON array.
    const QByteArray log = QByteArray::fromBase64(call.field("loginfo").toLatin1());
    return Answer::okIf(QJsonDocument::fromJson(log).isArray() &&
                        _accounts.addUsageLog(call.uid, QString::fromUtf8(log)));
}

} // namespace server
