/*
 * Asks a local web server what the app would ask and checks its answers on accounts, codes,
 * recovery and malformed requests. Most tests begin with signUp, which leaves the new account's
 * id, name and password in the fixture, where logIn and the later forms find them. Actions go out
 * as posted forms and come back as JSON, while statusFor writes raw bytes for requests that a
 * proper client would not send. Mailed and texted codes are read from the server's outbox, and
 * expiry is tried by moving the clock.
 */
#include "platform/net/TcpLink.h"
#include "support/LocalServer.h"
#include "support/Rig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QRegularExpression>

using testing::StartsWith;

namespace {

constexpr const char* MAIN = "/app/drov/v3/applink_v3.php";
constexpr const char* SMS = "/drov/sms.php";

struct WebServer : testing::Test {
    QJsonObject ask(const QString& action, Http::Form form = {}, const char* endpoint = MAIN)
    {
        form << std::pair(QString("action"), action);
        QByteArray body;
        // The callback writes to a local variable, so the answer has to be in before this method
        // returns; settle sees to that. A failed request leaves an empty object.
        Http::get().post(server.webRoot() + endpoint, form,
                         rig.owner().owned([&](const auto& answer) { body = answer.value_or(""); }));
        rig.settle();
        return QJsonDocument::fromJson(body).object();
    }

    bool accepts(const QString& action, const Http::Form& form, const char* endpoint = MAIN)
    {
        // An answer without RES_NUMS does not equal 0, so a failed request counts as refused.
        return ask(action, form, endpoint)["RES_NUMS"] == 0;
    }

    QJsonObject logIn(const QString& device = "a")
    {
        return ask("LogIn", {{"account", name}, {"passwd", password}, {"uuid", device}});
    }

    // Each call replaces the account in the fixture and ends logged in as the new one. A test that
    // needs the earlier one must save its fields first.
    void signUp()
    {
        const QJsonObject account = ask("SignUp");
        uid = QString::number(account["uid"].toInt());
        name = account["name"].toString();
        password = account["passwd"].toString();
        logIn();
    }

    // Something must have been sent before. A pattern that does not match gives an empty string.
    QString inLastMessage(const QString& pattern) const
    {
        return QRegularExpression(pattern).match(server.outbox().last()).captured(1);
    }

    /// The status line that raw bytes get.
    std::string statusFor(const QByteArray& request)
    {
        TcpLink link;
        QByteArray answer;
        bool isClosed = false;
        // Declared after the variables its callbacks use, so it is destroyed before them.
        Owner listener;
        listener.listen(link, TcpLink::Connected, [&] { link.send(request); });
        listener.listen(link, TcpLink::Received, [&](const TcpLink::Data& data) { answer += data.bytes; });
        listener.listen(link, TcpLink::Closed, [&] { isClosed = true; });
        link.open("127.0.0.1", QUrl(server.webRoot()).port());
        // Waits for the first line, the end of the connection or 20 seconds of real time, which
        // the rig's clock does not affect. Without a line the result is empty and matches no
        // status.
        for (const QDeadlineTimer patience(20s); !answer.contains('\n') && !isClosed && !patience.hasExpired();)
            QCoreApplication::processEvents();
        return answer.left(answer.indexOf('\r')).toStdString();
    }

    void pass(std::chrono::seconds time) { rig.clock().setNow(rig.clock().now().addSecs(time.count())); }

    Rig rig;
    LocalServer server;
    QString uid;
    QString name;
    QString password;
};

} // namespace

TEST_F(WebServer, CountsStudyDaysAndFollowsTheLastDevice)
{
    signUp();
    EXPECT_GT(uid.toInt(), 9000);
    EXPECT_EQ(logIn()["newday1"], 0);
    pass(48h);
    // Asking reports the new day but does not use it up: the log-in after it still counts it.
    EXPECT_EQ(ask("ResumeCheck", {{"uid", uid}})["newday"], 1);
    const QJsonObject first = logIn();
    EXPECT_EQ(first["newday1"], 1);
    // Days with a log-in are counted, not days gone by: the day of signing up and this one,
    // without the one between.
    EXPECT_EQ(first["daytotals"], 2);
    EXPECT_EQ(first["curday"], "2026-03-12");
    EXPECT_EQ(logIn("b")["newday1"], 0);
    // Device b logged in last, so a is told of a log-in elsewhere and b is not.
    EXPECT_EQ(ask("GetRepeatLogin", {{"uid", uid}, {"uuid", "a"}})["repeatlogin"], 1);
    EXPECT_EQ(ask("GetRepeatLogin", {{"uid", uid}, {"uuid", "b"}})["repeatlogin"], 0);
    password += 'x';
    EXPECT_LT(logIn()["RES_NUMS"].toInt(), 0);
}

TEST_F(WebServer, AnAccountIsChangedOnlyByItsOwnerAndOnlyToSoundValues)
{
    signUp();
    const QString victim = uid;
    const QString taken = name;
    signUp();
    for (const char* action : {"SyncSql", "UpdatePW", "GetCardStudyRec", "SetCardStudyRec", "ResumeCheck",
                               "GetRepeatLogin", "GetNewsInfo", "sendFeekback", "updateAppLog"}) {
        // One form holds the fields for every action in the list. The first request adds the other
        // account's uid to a copy, so that the second carries only the account's own.
        Http::Form form{{"newpw", "abcdef"}, {"type", "0"}, {"cardid", "1"}, {"content", "好"}, {"loginfo", "W10="}};
        EXPECT_FALSE(accepts(action, Http::Form(form) << std::pair(QString("uid"), victim))) << action;
        EXPECT_TRUE(accepts(action, form << std::pair(QString("uid"), uid))) << action;
    }
    // The address with a line break would begin a new header in a mail.
    for (const auto& [field, value] : {std::pair("name", taken),
                                       {"name", "a b c d"},
                                       {"studymode", "9"},
                                       {"lockidstr", "1|2"},
                                       {"email", "a@b.cn\nBcc: c"}})
        EXPECT_FALSE(accepts("SyncSql", {{"uid", uid}, {field, value}})) << field;
}

TEST_F(WebServer, ACodeExpiresAndAllowsFewTries)
{
    signUp();
    const Http::Form phone{{"uid", uid}, {"phone", "13800000000"}};
    const auto newCode = [&] {
        EXPECT_TRUE(accepts("sendSMSMessage", phone, SMS));
        return inLastMessage("：([0-9]{6})");
    };
    const auto check = [&](const QString& code) {
        return accepts("checkSMSMessage", phone + Http::Form{{"code", code}}, SMS);
    };

    QString code = newCode();
    // Past the life of a code, so even the right one is refused.
    pass(11min);
    EXPECT_FALSE(check(code));
    code = newCode();
    // Five wrong tries use the code up, and the right one no longer helps. The phone stays
    // unconfirmed until a new code is sent.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(check("wrong"));
    EXPECT_FALSE(check(code));
    EXPECT_FALSE(accepts("isActivatePhone", phone));
    code = newCode();
    EXPECT_TRUE(check(code));
    // A code works once, but the phone it confirmed stays confirmed.
    EXPECT_FALSE(check(code));
    EXPECT_TRUE(accepts("isActivatePhone", phone));
}

TEST_F(WebServer, RecoveryNeedsAConfirmedAddressAndSparesTheOldPasswordUntilUsed)
{
    signUp();
    // In a posted form a bare plus means a space, so this address also shows that it is encoded on
    // the way. One form serves both actions: one reads email, the other account.
    const Http::Form address{{"uid", uid}, {"email", "ma+ma@home.cn"}, {"account", "ma+ma@home.cn"}};
    EXPECT_EQ(ask("SyncSql", address)["sendemail"], true);
    // Here 1 is the refusal, as the address is not confirmed yet; after the visit the same request
    // gives 0.
    EXPECT_EQ(ask("Forgot", address)["exist"], 1);
    // Takes the path from the mailed link, after the port. The link works once, and a second visit
    // is answered with 410.
    const QByteArray visit = "GET " + inLastMessage(":[0-9]+(/\\S+)").toLatin1() + " HTTP/1.1\r\n\r\n";
    EXPECT_THAT(statusFor(visit), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(statusFor(visit), StartsWith("HTTP/1.1 410"));
    EXPECT_EQ(ask("Forgot", address)["exist"], 0);

    EXPECT_EQ(logIn()["RES_NUMS"], 0);
    // The mailed password takes the place of the old one in the fixture. Until it is used both are
    // good; the log-in with it ends the old one.
    const QString old = std::exchange(password, inLastMessage("新密码：(\\w+)"));
    EXPECT_EQ(logIn()["RES_NUMS"], 0);
    password = old;
    EXPECT_NE(logIn()["RES_NUMS"], 0);
}

TEST_F(WebServer, TurnsAwayBadRequestsAndLivesOn)
{
    const auto get = [](const QByteArray& path) { return "GET " + path + " HTTP/1.1\r\nHost: a\r\n\r\n"; };
    // Announces 900 million bytes but sends 1.1 million, so the refusal has to come without
    // waiting for the rest.
    const QByteArray post = QByteArray("POST ") + MAIN + " HTTP/1.1\r\nContent-Length: 900000000\r\n\r\n";
    // The order matters: the last request is a good one, and its 200 shows that the server still
    // answers after the others.
    for (const auto& [request, status] :
         std::vector<std::pair<QByteArray, const char*>>{{get("/../data/deployment.ini"), "404"},
                                                         {get("/%2e%2e/data/deployment.ini"), "404"},
                                                         {get("/app/"), "404"},
                                                         {get("/app/drov/privacy.html%00"), "404"},
                                                         {get(MAIN), "405"},
                                                         {"DELETE /app/drov/privacy.html HTTP/1.1\r\n\r\n", "405"},
                                                         {"\x16\x03\x01 no http at all\r\n\r\n", "400"},
                                                         {post + QByteArray(1100'000, 'x'), "413"},
                                                         {get("/app/drov//privacy.html"), "200"}})
        EXPECT_THAT(statusFor(request), StartsWith(std::string("HTTP/1.1 ") + status))
            << request.left(40).toStdString();
}
