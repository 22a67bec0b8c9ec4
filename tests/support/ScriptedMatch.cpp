/*
 * Takes the match server's part by hand: say() sends the app a message and heard() returns what
 * the app has sent. peer() accepts the app's connection when it is first needed, so say() and
 * heard() can be called without any set-up. Both let the bytes travel by settling, which leaves
 * the clock where it is. Reading uses messages up, and `_unheard` holds those that a helper read
 * but the test has yet to see.
 */
#include "support/ScriptedMatch.h"

#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiNearPK.h"
#include "ui/dialog/CommTsDlg.h"

#include <QJsonDocument>
#include <QTcpSocket>

ScriptedMatch::ScriptedMatch(int type, Options options) : MatchRig(std::move(options))
{
    _server.listen(QHostAddress::LocalHost);
    // Only the port of this kind of match leads anywhere.
    deployment.setValue("match/ports", QString(type == 0 ? "%1,1" : "1,%1").arg(_server.serverPort()));
    enterLobby(type);
}

QTcpSocket& ScriptedMatch::peer()
{
    if (!_peer) {
        waitUntil([this] { return _server.hasPendingConnections(); });
        _peer = _server.nextPendingConnection();
        // Switches off the gathering of small packets, so that each message leaves at once.
        _peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        letBytesTravel();
    }
    return *_peer;
}

/// On the loopback they have arrived once they are written; reading and dispatching each take a turn of the loop.
void ScriptedMatch::letBytesTravel()
{
    for (int turn = 0; turn < 3; ++turn)
        settle();
}

void ScriptedMatch::say(const QString& type, const QJsonObject& data)
{
    peer().write(QJsonDocument(QJsonObject{{"type", type}, {"data", data}}).toJson());
    peer().flush();
    letBytesTravel();
}

void ScriptedMatch::agreeOnMatch(int oppoentid, const QString& pkhz)
{
    if (!BaseScene::isPking() && !isOpen<BiyibiNearPK>() && !isOpen<BiyibiGameOverScene>()) {
        // heard() uses messages up, so those from before and after the tap are put back in order.
        // Only the request that the tap itself causes is left out.
        QStringList before = heard();
        tap("pk_random");
        QStringList asked = heard();
        asked.removeOne("pk ready -1");
        _unheard = before + asked;
    }
    say("pk response",
        {{"oppoentid", oppoentid}, {"oppoentname", "朵朵"}, {"headimgid", 3}, {"isok", 1}, {"pkhz", pkhz}});
}

void ScriptedMatch::sayResult(int times)
{
    const QJsonArray result{QJsonObject{{"_hz", "龙"}, {"_count", 7}, {"_cleanCount", 2}}};
    say("pk complete", {{"datainfo", QJsonObject{{"times", times}, {"result", result}}}});
}

void ScriptedMatch::openNearby(const QJsonArray& userlist)
{
    tap("pk_near");
    if (isOpen<CommTsDlg>())
        tap("ok");
    say("get near user", {{"userlist", userlist}});
    // Throws away what the app has sent so far, so the test's next heard() starts afresh.
    heard();
}

QJsonObject ScriptedMatch::player(int userid, const QString& username, const QString& locationCode, int headimgid)
{
    return {{"userid", userid}, {"username", username}, {"headimgid", headimgid}, {"locationCode", locationCode}};
}

void ScriptedMatch::hangUp()
{
    peer().abort();
    // Forgotten, so that the next peer() waits for a new connection.
    _peer = nullptr;
    waitForToast("连接服务器失败");
}

QStringList ScriptedMatch::heard()
{
    letBytesTravel();
    // Messages put aside earlier come before the newly read ones, which keeps the order of
    // arrival.
    QStringList messages = std::exchange(_unheard, {});
    for (const QJsonObject& message : _stream.read(peer().readAll())) { // The heads of the frames pass for noise.
        _lastData = message["data"].toObject();
        QString text = message["type"].toString();
        // A "pk ready" whose data has an `oppoentid` of -1 and no `isok` reads "pk ready -1".
        for (const char* member : {"oppoentid", "isok"}) {
            if (_lastData.contains(member))
                text += ' ' + QString::number(_lastData[member].toInt());
        }
        messages << text;
    }
    return messages;
}
