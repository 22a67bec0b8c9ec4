#pragma once

#include "platform/core/Ref.h"

#include <QJsonObject>
#include <QVariantMap>

#include <optional>

/// One request to the web server: `make<PostPHP>(owned(handler))->LogIn(name, password)`.
/// Once sent it keeps itself alive and runs to its end, with or without anybody to hear of it,
/// and then calls one of its two functions, once, from the event loop.
class PostPHP : public Owner, public std::enable_shared_from_this<PostPHP> {
public:
    using Handler = Callback<const PostPHP&>;

    enum Status {
        INIT = 0,
        LOADING = 1,
        COMPLETE = 2, ///< A JSON answer has come, whatever its result code.
        IOERR = 3,    ///< A network error, the time-out, or an answer that is no JSON.
    };

    /// One function for every outcome.
    explicit PostPHP(const Handler& handler = {}) : PostPHP(handler, handler) {}
    PostPHP(Handler ok, Handler error);

    /// Sends `_variables` with the action, to the main endpoint unless another is given.
    void load(const QString& action, const QString& url = {});

    void LogIn(const QString& account, const QString& passwd);
    void SignUp();
    void ResumeCheck();
    /// Without an account or a device id it fails at once, within the call.
    void GetRepeatLogin();
    void UpdatePW(const QString& newpw);
    void SyncSql(const QVariantMap& fields);
    void Forgot(const QString& email);
    void Forgot_phone(const QString& phone);
    void sendFeekback(int type, const QString& content);
    void GetCardStudyRec(int type);
    void SetCardStudyRec(int type, int cardid);
    void GetCardStory(const QString& hanzi);
    void GetOneHanZiDBData(const QString& hanzi);
    void getWordsEveryDay(const QString& date);
    void GetNewsInfo(int startpos, int findnums);
    void GetMemberInfo();
    /// For the app's own platform code unless another is given.
    void getAdvertInfo(const QString& platform = {});
    void updateAppLog(const QString& loginfo);

    // For the handlers.

    /// The server has answered with the result code 0.
    bool isAccepted() const { return _retflg == 0; }
    /// Members of the answer, read leniently; empty or 0 when missing.
    QJsonValue value(const QString& key) const;
    QString text(const QString& key) const;
    int number(const QString& key) const;
    /// The server's text for the user, or `fallback` when it sent none.
    QString errInfo(const QString& fallback) const;

    QVariantMap _variables;
    Handler _fOkCallBack;
    Handler _fErrCallBack;
    Status _status = INIT;
    /// Only while a handler runs.
    std::optional<QJsonObject> _jsonArray;
    /// The answer's `RES_NUMS`; -1 without one.
    int _retflg = -1;

private:
    void send(const QString& action, const QVariantMap& fields, const QString& url = {});
    void sendAsUser(const QString& action, QVariantMap fields = {});
    void unload(const std::optional<QByteArray>& body);

    Task _transfer;
    Task _timeout;
};
