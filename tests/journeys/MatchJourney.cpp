/*
 * Plays matches between the app and other children, who are bare clients on the app's own local
 * server, so that both ends of an exchange can be checked. A test taps or presses keys in the app,
 * sends the other child's messages by hand, and compares what the screen shows with what the other
 * side received. The MatchJourney tests run for both kinds of match and keep just the latest
 * message of each type. The later tests use Peer, which keeps them all, because there a repeated
 * or absent message is the point.
 */
#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiScene.h"
#include "app/match/BiyibiTishiScene.h"
#include "support/MatchRig.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GameWaitingDlg.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <QRegularExpression>

#include <list>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The app in the lobby of the real server, and another child there on a bare connection.
class MatchJourney : public testing::TestWithParam<int> {
protected:
    // The listeners are in place before the connection is made, so no early message is missed, and
    // the constructor returns only after waiting for the connection, so a test can send at once. A
    // newer message of the same type replaces the one in the inbox.
    MatchJourney()
    {
        app.enterLobby(GetParam());
        for (const auto type : {SocketEvent::PK_REQUEST, SocketEvent::PK_RESPONSE, SocketEvent::PK_COMPLETE,
                                SocketEvent::PK_REQUEST_TIME_OUT})
            other.listen(other, type, [this](const SocketEvent& e) { inbox[std::string(e.type)] = e._data; });
        other.connect("127.0.0.1", app.server.matchPort(GetParam()));
        app.waitUntil([this] { return other.isConnect(); });
    }

    // Takes the message out of the inbox, so a second call for the same type waits for a new one.
    // A message that came before the call counts as well.
    QJsonObject otherGets(SocketEvent::Type type)
    {
        app.waitUntil([&] { return inbox.contains(type.name); });
        return inbox.extract(std::string(type.name)).mapped();
    }

    static int childId() { return Global::__userInfo->_id; }

    // Declared before the client, so the server is there when the client connects and outlives it
    // at the end.
    MatchRig app;
    // The id, and a function that supplies the studied characters the client reports.
    SocketClient other{{77'777, [] { return "龙舟山谷虎王推开"; }}};
    std::map<std::string, QJsonObject, std::less<>> inbox;
};

} // namespace

TEST_P(MatchJourney, AChildAlonePlaysARobot)
{
    // The other child is connected but has not said it is ready, so there is nobody but a robot to
    // play.
    app.tap("pk_random");
    app.playMatch();
    EXPECT_TRUE(MatchPlayer::isRobot(BiyibiScene::_opponentId));
    app.waitFor<BiyibiGameOverScene>(150s);
    EXPECT_NE(app.textOf("opponent_times"), "80:00");
    EXPECT_NE(app.textOf("right_tf"), "0");
    app.tap("back");
    EXPECT_EQ(app.dayRecord(), "1:0");
    // 1 - GetParam() is the other kind of match, whose record must be untouched by this one.
    EXPECT_FALSE(RecordInfo::getInstance().getBiyibiRecord(1 - GetParam()));
}

TEST_P(MatchJourney, TwoChildrenSeeEachOthersResultsAndPlayAgain)
{
    // Ready before the app asks, so that the server has a child to pair it with and need not send
    // a robot.
    other.pkReady();
    app.tap("pk_random");
    const QString pkhz = otherGets(SocketEvent::PK_RESPONSE)["pkhz"].toString();
    app.playMatch();
    // Both sides must have been given the same characters, or their results could not be compared.
    EXPECT_EQ(pkhz, BiyibiScene::_pkStudyHz);
    // The app is done first and has to wait, as the other child has not sent a result yet.
    EXPECT_TRUE(app.isOpen<GameWaitingDlg>());

    // 5'430 thousandths of a second are 5.43 seconds, which the last screen shows as 05:43.
    BiyibiResultInfo others{._userTimes = 5'430};
    // Seen from the other side, the app's child is the opponent, so its result goes into the
    // opponent's half.
    others.setOpponentDatainfo(otherGets(SocketEvent::PK_COMPLETE)["datainfo"].toObject());
    EXPECT_EQ(std::ranges::count_if(others._opponentHzCountInfos, &HzCountInfo::isCleared), 6);
    other.pkComplete(childId(), others.userDatainfo());
    app.waitFor<BiyibiGameOverScene>();
    // The two sides are crosswise: the child's own time on the screen is the opponent's time in
    // the other child's info.
    EXPECT_EQ(app.textOf("user_times"), others.opponentTimes());
    EXPECT_EQ(app.textOf("opponent_times"), "05:43");

    // The match starts again only once the other child asks as well.
    app.tap("test_again");
    EXPECT_EQ(app.dayRecord(), "0:1");
    other.pkRequest(childId());
    app.waitFor<BiyibiTishiScene>();

    other.close();
    // Each look empties the toasts, so the filter has to be applied in the same look that takes
    // them.
    app.waitUntil([&] { return !app.takeToasts().filter("已经退出了PK").isEmpty(); });
}

TEST_P(MatchJourney, NearbyChallengesAreRefusedLeftUnansweredAndAccepted)
{
    app.tap("pk_near");
    app.tap("ok");
    other.userJoined("安安", {{"locationCode", "wx4g0ec1"}, {"headimgid", 4}});
    // The steps below tap the first place, so it has to be the other child's. The second place
    // must be filled too.
    app.waitUntil([&] { return app.shows("user_mc2") && app.textOf("user_mc1/username") == "安安"; });

    app.tap("user_mc1");
    // A refusal: the answer hands back the "isready" value that came with the challenge.
    other.pkResponse(childId(), false, otherGets(SocketEvent::PK_REQUEST)["isready"]);
    app.waitForToast("安安 拒绝了你的挑战");

    // Nobody touches this challenge in the app, so the challenger is told that its time has run
    // out.
    other.pkRequest(childId());
    // "oppoentid" is how the messages spell the key. Under another spelling toInt() would quietly
    // give 0.
    EXPECT_EQ(otherGets(SocketEvent::PK_REQUEST_TIME_OUT)["oppoentid"].toInt(), childId());

    other.pkRequest(childId());
    app.waitUntil([&] { return app.shows("challenge"); });
    app.tap("ok_btn");
    EXPECT_EQ(otherGets(SocketEvent::PK_RESPONSE)["oppoentname"].toString(), app.NICKNAME);
    app.waitFor<BiyibiTishiScene>();
    // The number sent with userJoined() has come through to the match.
    EXPECT_EQ(BiyibiScene::_opponentHeadid, 4);
}

TEST_P(MatchJourney, OnlyTheChildWhoSentAChallengeReadsThatItWasAccepted)
{
    for (const bool childChallenges : {true, false}) {
        // Names the direction in a failure message, since both passes run the same checks.
        SCOPED_TRACE(childChallenges ? "the child challenges" : "the child is challenged");
        if (!childChallenges) {
            other.pkCancel(childId()); // Out of the match before, which the app leaves as it starts again.
            app.enterLobby(GetParam());
        }
        app.tap("pk_near");
        if (app.isOpen<CommTsDlg>()) // The notice about the location, the first time.
            app.tap("ok");
        other.userJoined("安安", {{"locationCode", "wx4g0ec1"}, {"headimgid", 4}});
        app.waitUntil([&] { return app.shows("user_mc1") && app.textOf("user_mc1/username") == "安安"; });
        // Clears what earlier steps left, above all the first pass, so the toasts checked below
        // belong to this challenge.
        app.takeToasts();
        if (childChallenges) {
            app.press(Qt::Key_Return); // On the first player, who wears the ring.
            other.pkResponse(childId(), true, otherGets(SocketEvent::PK_REQUEST)["isready"]);
        } else {
            other.pkRequest(childId());
            app.waitUntil([&] { return app.shows("challenge"); });
            app.press(Qt::Key_Return); // On 接受, which wears the ring.
        }
        app.waitFor<BiyibiTishiScene>();
        // The other child hears of the accepted match in both directions; what differs is the
        // toast in the app.
        EXPECT_EQ(otherGets(SocketEvent::PK_RESPONSE)["isok"].toInt(), 1);
        EXPECT_EQ(app.takeToasts().filter("接受了你的挑战"),
                  childChallenges ? QStringList{"安安 接受了你的挑战"} : QStringList{});
    }
}

// With an empty prefix the tests are named plainly, with /Cards or /Writing at the end.
INSTANTIATE_TEST_SUITE_P(, MatchJourney, testing::Values(BiyibiScene::CARD_MATCH, BiyibiScene::WRITING_MATCH),
                         [](const auto& kind) { return kind.param == BiyibiScene::CARD_MATCH ? "Cards" : "Writing"; });

namespace {

/// Another child on a bare connection to the app's server, who keeps what it is sent.
class Peer : public SocketClient {
public:
    // The listeners hold this object's address, so a Peer must stay where it was built. The rig is
    // held by reference and has to outlive it.
    Peer(MatchRig& app, int userid) : SocketClient({userid, [] { return "龙舟山谷虎王推开"; }}), _app(app)
    {
        for (const auto type :
             {SocketEvent::USER_JOINED, SocketEvent::PK_REQUEST, SocketEvent::PK_RESPONSE, SocketEvent::IS_PKING})
            listen(*this, type, [this](const SocketEvent& e) { _inbox[std::string(e.type)] << e._data; });
        reconnect();
    }

    // Makes the first connection too. The port is asked for each time, so a restarted server may
    // have another.
    void reconnect()
    {
        connect("127.0.0.1", _app.server.matchPort(BiyibiScene::CARD_MATCH));
        _app.waitUntil([this] { return isConnect(); });
    }

    /// What it has been sent of that type since the last call, oldest first.
    QList<QJsonObject> got(SocketEvent::Type type)
    {
        // Gives messages on their way a moment to arrive but does not insist on one: an empty list
        // is a valid answer, which lets a test check that nothing was sent.
        _app.wait(100ms);
        // Hands over the list and leaves an empty one, so the next call reports only what is new.
        return std::exchange(_inbox[std::string(type.name)], {});
    }

    /// The ids of the players whom the server has announced to it since the last call.
    QList<int> joined()
    {
        QList<int> ids;
        for (const QJsonObject& player : got(SocketEvent::USER_JOINED))
            ids << player["userid"].toInt();
        return ids;
    }

private:
    MatchRig& _app;
    std::map<std::string, QList<QJsonObject>, std::less<>> _inbox;
};

} // namespace

TEST(NearbyJourney, ALongNameIsCutBetweenWholeCharacters)
{
    MatchRig app;
    app.enterLobby(BiyibiScene::CARD_MATCH);
    // 24 characters of one UTF-16 unit each, the longest name that passes whole. 23 + 😀 makes 25
    // units, so the emoji goes. 👍🏽 takes four: after 22 it would end at 26 and is dropped
    // entirely, though its first half would fit. Of two flags after 18, the first ends at 22 and
    // stays.
    const QString cjk = "一二三四五六七八九十一二三四五六七八九十一二三四";
    // Each name, as it is sent and as the others see it.
    const std::vector<std::pair<QString, QString>> names{
        {cjk.left(23) + "😀", cjk.left(23)},
        {cjk.left(22) + "👍🏽好", cjk.left(22)},
        {cjk.left(18) + "🇨🇳🇨🇳", cjk.left(18) + "🇨🇳"},
        {cjk.left(22) + "😀", cjk.left(22) + "😀"},
        {cjk + "五", cjk},
    };
    // A list, because it never moves its elements, and the listeners of each Peer point at it.
    std::list<Peer> peers;
    // The size is read before the new Peer is added, so the ids run from 77'100 to 77'104.
    for (const auto& [sent, seen] : names)
        peers.emplace_back(app, 77'100 + int(peers.size())).userJoined(sent, {{"locationCode", "wx4g0ec1"}});
    app.tap("pk_near");
    app.tap("ok");
    app.waitUntil([&] { return app.shows("user_mc5"); });
    // The places count from 1 and are expected in the order in which the names were announced.
    for (int i = 0; const auto& [sent, seen] : names)
        EXPECT_EQ(app.textOf(QString("user_mc%1/username").arg(++i)), seen) << sent.toStdString();
}

namespace {

/// On a device that looks for its position, which takes its time: a child who has just asked for any opponent
/// opens the nearby list that long after, while another child asks for any opponent too.
class QuickTap : public testing::TestWithParam<Millis> {
protected:
    // Both peers are already connected here, since members are built before the constructor's body
    // runs.
    QuickTap() { app.enterLobby(BiyibiScene::CARD_MATCH); }

    static int childId() { return Global::__userInfo->_id; }

    MatchRig app{{.locator = Locator::Source::Fed}};
    Peer waiting{app, 77'001};
    Peer nearby{app, 77'002};
};

} // namespace

TEST_P(QuickTap, FromRandomToTheNearbyListNeverStartsAnUnaskedMatch)
{
    nearby.userJoined("安安", {{"locationCode", "wx4g0ec1"}, {"headimgid", 4}});
    app.tap("pk_random");
    app.wait(GetParam());
    app.tap("pk_near");
    // If the app's own request for any opponent still stood, the server could now pair the two.
    waiting.pkReady();
    if (app.isOpen<CommTsDlg>()) // The notice about the location, the first time.
        app.tap("ok");
    app.wait(8s);
    EXPECT_FALSE(app.isOpen<BiyibiTishiScene>());
    EXPECT_TRUE(app.shows("user_mc1"));

    const QList<QJsonObject> pairing = waiting.got(SocketEvent::PK_RESPONSE);
    // Stops the test if there is no pairing, as the next lines read the first entry.
    ASSERT_EQ(pairing.size(), 1);
    EXPECT_TRUE(MatchPlayer::isRobot(pairing[0]["oppoentid"].toInt())) << "the other child waited alone";
    waiting.pkCancel(pairing[0]["oppoentid"].toInt());
    app.wait(100ms);
    // Either toast would show that a match had been made, or broken off, behind the open list.
    EXPECT_THAT(app.takeToasts().filter(QRegularExpression("接受了你的挑战|退出了PK")), IsEmpty());

    // The server does not count the child as playing.
    nearby.pkRequest(childId());
    app.waitUntil([&] { return app.shows("challenge"); }, 2s);
    // This message would mean that the child is still taken for busy after leaving the random
    // search.
    EXPECT_THAT(nearby.got(SocketEvent::IS_PKING), IsEmpty());
}

// The delay becomes part of the name, as in After2900ms.
INSTANTIATE_TEST_SUITE_P(, QuickTap, testing::Values(0ms, 1000ms, 2000ms, 2900ms),
                         [](const auto& delay) { return "After" + std::to_string(delay.param.count()) + "ms"; });

TEST(NearbyJourney, AnOpenListAnnouncesTheChildAgainOnceTheConnectionIsBack)
{
    MatchRig app;
    app.enterLobby(BiyibiScene::CARD_MATCH);
    const int childId = Global::__userInfo->_id;
    Peer other(app, 77'003);
    other.userJoined("安安", {{"locationCode", "wx4g0ec1"}});
    app.tap("pk_near");
    app.tap("ok");
    app.waitUntil([&] { return app.shows("user_mc1") && app.textOf("user_mc1/username") == "安安"; });
    app.tap("user_mc1");
    // Taking the message here also empties the list, so the count of one further down is that of
    // the second challenge.
    EXPECT_EQ(other.got(SocketEvent::PK_REQUEST).size(), 1);
    EXPECT_THAT(other.joined(), ElementsAre(childId));

    // The server starts again and knows nobody; the other child comes back by itself.
    app.server.start();
    app.waitForToast("连接服务器失败");
    other.reconnect();
    other.userJoined("安安", {{"locationCode", "wx4g0ec1"}});
    app.wait(2500ms);
    // Exactly one announcement: the app has to connect and announce itself without a tap, and not
    // do it twice.
    EXPECT_THAT(other.joined(), ElementsAre(childId));

    other.pkRequest(childId);
    app.waitUntil([&] { return app.shows("challenge"); }, 2s);
    app.tap("no_btn");
    app.tap("user_mc1");
    EXPECT_EQ(other.got(SocketEvent::PK_REQUEST).size(), 1) << "the challenge before was forgotten with the server";
    // The new challenge is left unanswered as well, and no toast may claim in that time that it
    // was refused.
    app.wait(17s);
    EXPECT_THAT(app.takeToasts().filter("拒绝了你的挑战"), IsEmpty());
}
