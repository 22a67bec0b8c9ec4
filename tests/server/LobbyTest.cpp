/*
 * Exercises the matching of players, from single functions up to a whole local server. Most tests
 * drive the lobby without a network: a client's messages go straight into it, and its replies are
 * noted on the client they are sent to. Reading those notes empties them, so each check sees only
 * what came since the one before. Time limits are tried from both sides by waiting on the rig. The
 * later tests use real sockets, and then feed the frame reader and the choice of characters
 * directly.
 */
#include "server/match/Lobby.h"

#include "net/SocketClient.h"

#include "server/match/FrameReader.h"
#include "server/match/MatchCharacters.h"
#include "support/LocalServer.h"
#include "support/Rig.h"

#include <QJsonArray>
#include <QTcpSocket>

#include <list>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Client final : public server::Peer {
public:
    Client(server::Lobby& lobby, int userid) : _lobby(lobby), _userid(userid) {}

    void say(const QString& type, int oppoentid = -1, QJsonObject data = {})
    {
        data["oppoentid"] = oppoentid;
        // A userid given by the test is kept, so that a client can speak under another's id.
        if (!data.contains("userid"))
            data["userid"] = _userid;
        _lobby.receive(*this, type, data);
    }

    /// What it has been sent since the last call, as "type id", with "+" or "-" for an acceptance or a refusal.
    QStringList heard() { return std::exchange(_heard, {}); }

    void send(const QString& type, const QJsonObject& data) override
    {
        // Unlike the list, this stays after heard(), so a message's fields can still be looked at
        // then.
        last = data;
        // A message that names an opponent is noted under that id, any other under its userid: an
        // accepted match with 9002 reads "pk response 9002+".
        const int about = data[data.contains("oppoentid") ? "oppoentid" : "userid"].toInt();
        _heard << type + ' ' + QString::number(about) + (type != "pk response" ? "" : data["isok"] == 1 ? "+" : "-");
    }

    QString address() const override { return "10.0.0.2"; }

    QJsonObject last;

private:
    server::Lobby& _lobby;
    int _userid;
    QStringList _heard;
};

struct ServerLobby : testing::Test {
    // Leaves a and b in a match with nothing noted, so that a test hears only what follows.
    void pair()
    {
        a.say("pk ready");
        b.say("pk ready");
        a.heard();
        b.heard();
    }

    Rig rig;
    // Declared before the clients, which take a reference to it. Every id has a profile named
    // "account", which shows when a player has not introduced itself.
    server::Lobby lobby{[](int id) { return server::Profile{id, "account"}; }};
    Client a{lobby, 9001};
    Client b{lobby, 9002};
    Client c{lobby, 9003};
};

} // namespace

TEST_F(ServerLobby, PairsThoseWhoWaitAndGivesALoneChildARobot)
{
    a.say("user joined", -1, {{"username", "明明"}});
    a.say("pk ready");
    // Short of the five seconds after which a lone player gets a robot, so a is still waiting when
    // b comes.
    rig.wait(3s);
    b.say("pk ready");
    c.say("pk ready");
    EXPECT_THAT(a.heard(), ElementsAre("pk response 9002+"));
    EXPECT_EQ(a.last["oppoentname"], "account");
    EXPECT_EQ(b.last["oppoentname"], "明明");
    EXPECT_EQ(a.last["pkhz"], b.last["pkhz"]);

    // The limit is five seconds: nothing at 4.9, a robot at 5.1. By then a's own limit has passed
    // too, and must not bring it a second opponent.
    rig.wait(4900ms);
    EXPECT_THAT(c.heard(), IsEmpty());
    rig.wait(200ms);
    EXPECT_TRUE(server::robots::isRobot(c.last["oppoentid"].toInt()));
    EXPECT_THAT(a.heard(), IsEmpty());
}

TEST_F(ServerLobby, RelaysAMatchOnlyBetweenItsTwoPlayers)
{
    pair();
    c.say("pk cancel", 9001);
    // Here c, who is outside the match, claims to be b.
    c.say("pk complete", 9001, {{"userid", 9002}});
    c.say("pk response", 9001, {{"isok", 1}});
    EXPECT_THAT(a.heard(), IsEmpty());
    // Drops whatever c was told about those attempts, so that the next check sees only the answer
    // to its request.
    c.heard();
    c.say("pk request", 9001);
    EXPECT_THAT(c.heard(), ElementsAre("is pking 9001"));

    b.say("pk complete", 9001, {{"datainfo", QJsonObject{{"times", 7}}}});
    EXPECT_EQ(a.last["datainfo"].toObject()["times"], 7);
    lobby.drop(a);
    EXPECT_THAT(b.heard(), ElementsAre("pk cancel 9001"));
}

TEST_F(ServerLobby, AMatchIsLeftOnlyUnderItsOpponentsId)
{
    pair();
    a.say("pk cancel", 9003); // An app undoing a pairing that the server has since replaced.
    c.say("pk request", 9001);
    // Silence here and the busy answer to c together show that the match still stands.
    EXPECT_THAT(b.heard(), IsEmpty());
    EXPECT_THAT(c.heard(), ElementsAre("is pking 9001"));

    a.say("pk cancel", 9002);
    EXPECT_THAT(b.heard(), ElementsAre("pk cancel 9001"));
    c.say("pk request", 9001);
    EXPECT_THAT(a.heard(), ElementsAre("pk request 9003"));
}

TEST_F(ServerLobby, ARematchNeedsBoth)
{
    pair();
    // Once both have completed, the match is over, and a request between them asks for a new one.
    a.say("pk complete", 9002);
    b.say("pk complete", 9001);
    a.heard();
    a.say("pk request", 9002);
    // A request lapses after 15 seconds: no word at 14.9, a refusal at 15.1.
    rig.wait(14900ms);
    EXPECT_THAT(a.heard(), IsEmpty());
    rig.wait(200ms);
    EXPECT_THAT(a.heard(), ElementsAre("pk response 9002-"));

    a.say("pk request", 9002);
    // A request that crosses the other's counts as consent, so nobody has to send a response.
    b.say("pk request", 9001);
    // Twice the time a request lasts, so a time limit left running would add a refusal to what a
    // has heard.
    rig.wait(30s);
    EXPECT_THAT(a.heard(), ElementsAre("pk response 9002+"));
    // Only the last is compared, as b also holds notes from earlier in the test.
    EXPECT_EQ(b.heard().last(), "pk response 9001+");
}

TEST_F(ServerLobby, NearbyPlayersSeeAndChallengeEachOther)
{
    const auto join = [](Client& client, const char* geohash) {
        client.say("user joined", -1, {{"info", QJsonObject{{"locationCode", geohash}}}});
    };
    join(a, "wx4g0ec1");
    join(b, "u0000000");
    join(c, "wx4g0000");
    EXPECT_THAT(a.heard(), ElementsAre("user joined 9002", "user joined 9003"));
    a.say("get near user", -1, {{"locationCode", "wx4g0ec1"}});
    QList<int> ids;
    for (const auto& player : a.last["userlist"].toArray())
        ids << player.toObject()["userid"].toInt();
    // Nearest first: c shares the start of a's code and so precedes b, though b joined earlier.
    // The asker is left out, and six ids that no client here uses follow.
    EXPECT_THAT(ids, ElementsAre(9003, 9002, 1001, 1002, 2001, 2002, 3001, 3002));
    a.heard();
    b.heard();

    for (const char* reply : {"pk response", "pk request time out", "is pking"}) {
        // Each reply settles the request, so every round needs a new one.
        a.say("pk request", 9002);
        b.say(reply, 9001, {{"isok", 0}});
    }
    EXPECT_THAT(a.heard(), ElementsAre("pk response 9002-", "pk request time out 9002", "is pking 9002"));

    a.say("pk request", 9002);
    a.say("pk request", 9003);
    c.say("pk response", 9001, {{"isok", 1}});
    EXPECT_THAT(a.heard(), ElementsAre("pk response 9003+"));
    // One acceptance settles both requests, and b, who has not answered, is told that its own is
    // withdrawn.
    EXPECT_EQ(b.heard().last(), "pk request cancel 9001");
}

TEST_F(ServerLobby, ASecondConnectionTakesOverAnAccount)
{
    pair();
    Client again(lobby, 9001);
    again.say("pk ready");
    EXPECT_EQ(a.last["ip"], "10.0.0.2");
    EXPECT_THAT(b.heard(), ElementsAre("pk cancel 9001"));
    // The old connection goes after the new one has taken its id. This must not take the new one
    // out of the queue, where a robot is due within the six seconds.
    lobby.drop(a);
    rig.wait(6s);
    EXPECT_EQ(again.last["isok"], 1);
}

TEST(MatchServer, NamesAPlayerAsItIntroducedItselfInEitherLobbyAndNeverByItsAccount)
{
    Rig rig;
    LocalServer server;
    const int known = server.accounts().create("secret1")->value("id").toInt();
    const int stranger = server.accounts().create("secret2")->value("id").toInt();
    std::map<int, QJsonObject> agreements;
    // A list keeps its elements in place as it grows; the references returned by connect and the
    // listeners rely on that.
    std::list<SocketClient> clients;
    const auto connect = [&](int id, int kind) -> SocketClient& {
        SocketClient& client = clients.emplace_back(SocketClient::Speaker{id, [] { return QString(); }});
        rig.owner().listen(client, SocketEvent::PK_RESPONSE,
                           [&agreements, id](const SocketEvent& e) { agreements[id] = e._data; });
        client.connect("127.0.0.1", server.matchPort(kind));
        rig.waitUntil([&] { return client.isConnect(); });
        return client;
    };

    // The name is given in one lobby and the match made in the other, so it has to carry over. The
    // stranger gives none and appears under a general name.
    connect(known, 0).userJoined("安安", {{"headimgid", 4}});
    connect(known, 1).pkReady();
    connect(stranger, 1).pkReady();
    rig.waitUntil([&] { return agreements.size() == 2; });
    EXPECT_EQ(agreements[stranger]["oppoentname"], "安安");
    EXPECT_EQ(agreements[stranger]["headimgid"], 4);
    EXPECT_EQ(agreements[known]["oppoentname"], "小朋友");
    const QString accountName = server.accounts().find(server::Accounts::By::Id, stranger)->value("name").toString();
    EXPECT_NE(agreements[known]["oppoentname"].toString(), accountName);
}

TEST(MatchServer, ABadFrameClosesOnlyItsOwnConnection)
{
    Rig rig;
    LocalServer server;
    SocketClient child({30'001, [] { return QString(); }});
    bool isPaired = false;
    rig.owner().listen(child, SocketEvent::PK_RESPONSE, [&] { isPaired = true; });
    child.connect("127.0.0.1", server.matchPort(0));
    QTcpSocket rogue;
    rogue.connectToHost("127.0.0.1", server.matchPort(0));
    rig.waitUntil([&] { return child.isConnect() && rogue.state() == QAbstractSocket::ConnectedState; });

    // A well-formed frame with a two-byte body comes first, so the reader is in the middle of a
    // stream when it meets text that is no frame.
    rogue.write(R"(VOHEAD0002{})"
                "GET / HTTP/1.1\r\n\r\n");
    rig.waitUntil([&] { return rogue.state() == QAbstractSocket::UnconnectedState; });
    child.pkReady();
    rig.waitUntil([&] { return isPaired; });
    EXPECT_TRUE(child.isConnect());
}

TEST(MatchCharacters, AreSixDifferentOnesThatBothKnowFirst)
{
    const auto sorted = [](QString text) {
        std::ranges::sort(text);
        return text;
    };
    EXPECT_EQ(sorted(server::chooseMatchCharacters("一二三四五六七八", "九十六五四三二一")), sorted("一二三四五六"));
    // Only 一 is known to both. 二, known to one, comes next, past the repeat and the x, and others
    // fill the rest up to six.
    const QString filled = server::chooseMatchCharacters("一一x二", "一");
    EXPECT_TRUE(filled.startsWith("一二"));
    EXPECT_EQ(QSet(filled.begin(), filled.end()).size(), 6);
}

TEST(FrameReader, TakesFramesInAnyPiecesAndStopsAtABadOne)
{
    // The length counts bytes, not characters: 字 takes three in UTF-8, which makes 11. Sent byte
    // by byte, even that character arrives in pieces.
    const QByteArray frame = R"(VOHEAD0011{"a":"字"})";
    server::FrameReader reader;
    qsizetype count = 0;
    for (const char byte : frame + frame)
        count += reader.read(QByteArray(1, byte)).size();
    EXPECT_EQ(count, 2);

    // No header, a negative length, a body that is no object, and an empty body. The good frame
    // before each is still delivered, the one after it is not.
    for (const char* bad : {"X", "VOHEAD-001", "VOHEAD0002[]", "VOHEAD0000"}) {
        server::FrameReader broken;
        EXPECT_EQ(broken.read(frame + bad + frame).size(), 1) << bad;
        EXPECT_TRUE(broken.isBroken());
    }
}
