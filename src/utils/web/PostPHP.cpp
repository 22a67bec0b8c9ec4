/*
 * Sends one named action with its fields to the server and hands the outcome to one of two
 * handlers. The action methods fill the fields and go through send() or sendAsUser() to load(),
 * which posts the form and starts the time limit. The answer or the time limit, whichever comes
 * first, leads to unload(), which parses, sets the status and calls the handler. An object serves
 * one request.
 */
#include "utils/web/PostPHP.h"

#include "base/Json.h"
#include "platform/core/PerRun.h"
#include "platform/core/Trace.h"
#include "platform/net/Http.h"
#include "ui/Global.h"
#include "utils/web/UserInfo.h"

#include <QJsonDocument>

namespace {

constexpr auto TIME_OUT = 15s;

struct RequestsInFlight : Owner {};

/// An answer is two characters of white space and then one object, with nothing after it.
std::optional<QJsonObject> parseAnswer(const QByteArray& body)
{
    // fromJson() skips the two leading characters if they are white space; with others, or with
    // broken JSON, it gives a document that is no object.
    if (body.indexOf('{') != 2 || !body.endsWith('}'))
        return std::nullopt;
    const auto document = QJsonDocument::fromJson(body);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QVariantMap withDevice(QVariantMap fields)
{
    fields.insert({{"uuid", Global::getUUId()}, {"appver", Global::appVersion()}, {"p_code", Global::PHONE_PLATFORM}});
    return fields;
}

} // namespace

PostPHP::PostPHP(Handler ok, Handler error) : _fOkCallBack(std::move(ok)), _fErrCallBack(std::move(error)) {}

void PostPHP::load(const QString& action, const QString& url)
{
    // Only a fresh request is posted. The status does not return to INIT afterwards, so another
    // request needs another object.
    if (_status != INIT)
        return;
    _status = LOADING;
    trace("request", action);

    Http::Form form{{"action", action}};
    for (const auto& [name, value] : _variables.asKeyValueRange())
        form.emplace_back(name, value.toString());
    _variables.clear();

    // Holds the request, so that it lives until the answer comes even if the caller keeps no
    // pointer to it.
    const auto answered = [self = shared_from_this()](const std::optional<QByteArray>& body) { self->unload(body); };
    _transfer = Http::get().post(url.isEmpty() ? Global::STR_APPLINK_URL : url, form,
                                 perRun<RequestsInFlight>().owned(answered));
    _timeout = after(TIME_OUT, [this] { unload(std::nullopt); });
}

void PostPHP::unload(const std::optional<QByteArray>& body)
{
    // Cancelling the transfer may release the callback that holds the last reference, and the
    // lines below still use this object.
    const auto self = shared_from_this();
    _transfer.cancel();
    _timeout.cancel();
    _jsonArray = body ? parseAnswer(*body) : std::nullopt;
    _status = _jsonArray ? COMPLETE : IOERR;
    // Read from the new answer, so it has to follow the parsing; the handler can already rely on
    // it.
    _retflg = json::toInt(value("RES_NUMS"), -1);
    (_status == COMPLETE ? _fOkCallBack : _fErrCallBack)(*this);
    // From here on value() is undefined for every key, so a handler must take what it needs while
    // it runs.
    _jsonArray.reset();
}

QJsonValue PostPHP::value(const QString& key) const
{
    return _jsonArray ? _jsonArray->value(key) : QJsonValue(QJsonValue::Undefined);
}

QString PostPHP::text(const QString& key) const
{
    return json::toText(value(key));
}

int PostPHP::number(const QString& key) const
{
    return json::toInt(value(key));
}

QString PostPHP::errInfo(const QString& fallback) const
{
    const QString info = text("err_info");
    return info.isEmpty() ? fallback : info;
}

void PostPHP::send(const QString& action, const QVariantMap& fields, const QString& url)
{
    // Replaces variables of the same name that were set before.
    _variables.insert(fields);
    load(action, url);
}

void PostPHP::sendAsUser(const QString& action, QVariantMap fields)
{
    // Overwrites a uid among the given fields. Needs an account in Global::__userInfo.
    fields["uid"] = Global::__userInfo->_id;
    send(action, fields);
}

void PostPHP::LogIn(const QString& account, const QString& passwd)
{
    send("LogIn", withDevice({{"account", account}, {"passwd", passwd}}));
}

void PostPHP::SignUp()
{
    send("SignUp", withDevice({{"passwd", Global::deployment().value("web/signUpPassword")}}));
}

void PostPHP::ResumeCheck()
{
    sendAsUser("ResumeCheck");
}

void PostPHP::GetRepeatLogin()
{
    // Without an account id or a device id nothing is sent, and the error handler runs before this
    // method returns.
    if (Global::__userInfo->_id < 0 || Global::getUUId().isEmpty())
        unload(std::nullopt);
    else
        sendAsUser("GetRepeatLogin", {{"uuid", Global::getUUId()}});
}

void PostPHP::UpdatePW(const QString& newpw)
{
    sendAsUser("UpdatePW", {{"newpw", newpw}});
}

void PostPHP::SyncSql(const QVariantMap& fields)
{
    sendAsUser("SyncSql", fields);
}

void PostPHP::Forgot(const QString& email)
{
    send("Forgot", {{"account", email}});
}

void PostPHP::Forgot_phone(const QString& phone)
{
    // The number travels in the same field as the address in Forgot(); the action tells them
    // apart.
    send("Forgot_phone", {{"account", phone}});
}

void PostPHP::sendFeekback(int type, const QString& content)
{
    sendAsUser("sendFeekback", {{"type", type}, {"content", content}});
}

void PostPHP::GetCardStudyRec(int type)
{
    sendAsUser("GetCardStudyRec", {{"type", type}});
}

void PostPHP::SetCardStudyRec(int type, int cardid)
{
    sendAsUser("SetCardStudyRec", {{"type", type}, {"cardid", cardid}});
}

void PostPHP::GetCardStory(const QString& hanzi)
{
    send("GetCardStory", {{"hanzi", hanzi}});
}

void PostPHP::GetOneHanZiDBData(const QString& hanzi)
{
    send("GetOneHanZiDBData", {{"hanzi", hanzi}}, Global::STR_APPLINK_URL_plix);
}

void PostPHP::getWordsEveryDay(const QString& date)
{
    send("getWordsEveryDay", {{"date", date}});
}

void PostPHP::GetNewsInfo(int startpos, int findnums)
{
    sendAsUser("GetNewsInfo", {{"startpos", startpos}, {"findnums", findnums}});
}

void PostPHP::GetMemberInfo()
{
    send("GetMemberInfo", {{"ver", "v2"}});
}

void PostPHP::getAdvertInfo(const QString& platform)
{
    send("getAdvertInfo", {{"p_code", platform.isEmpty() ? Global::PHONE_PLATFORM : platform}});
}

void PostPHP::updateAppLog(const QString& loginfo)
{
    sendAsUser("updateAppLog", {{"loginfo", loginfo}});
}
