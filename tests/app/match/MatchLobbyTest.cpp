/*
 * Drives the match lobby with taps, remote keys and scripted server messages, and checks the
 * messages sent back, the toasts and what is on screen. app.say() and app.agreeOnMatch() play the
 * server's part. heard(), takeToasts() and takeSounds() hand over what has gathered since they
 * were last called, so each check covers the steps after the previous one, and a bare call throws
 * away what a later check should not see. The last tests turn to the list of nearby players and
 * its distances.
 */
#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiNearPK.h"
#include "app/match/BiyibiScene.h"
#include "app/match/BiyibiTishiScene.h"
#include "app/match/MsgByb.h"
#include "platform/device/Geohash.h"
#include "support/ScriptedMatch.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/account/NicknameSetDlg.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/web/UserInfo.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int ANNA = ScriptedMatch::ANNA;
constexpr int BEN = ScriptedMatch::BEN;

// A degree of latitude is taken as 111,195 metres, so 120 metres add about 0.00108 degrees. A
// geohash of 10 characters has cells of about a metre, fine enough for the shortest distances used
// here. The longest, 5e6 metres, ends near latitude 84.9, still short of the pole.
QString placeNorth(double metres)
{
    return geohash::encode(39.92 + metres / 111'195, 116.40, 10);
}

/// The two people share a nickname.
class MatchLobby : public testing::Test {
protected:
    // The order fixes the places that the tests tap by name: ANNA is user_mc1, BEN user_mc2 and
    // the robot user_mc3. The messages sent on the way in are no longer in heard() afterwards.
    void openNearby()
    {
        app.openNearby({app.player(ANNA, "乐乐"), app.player(BEN, "乐乐"), app.player(app.ROBOT, "豆豆")});
    }
    // The 7 is there to be recognised: an accepting answer has to bring the same isready back.
    void challengeFrom(int id) { app.say("pk request", {{"oppoentid", id}, {"isready", 7}}); }

    ScriptedMatch app{BiyibiScene::CARD_MATCH};
};

} // namespace

TEST(CompareMenu, OpensALobbyByKeysWhichWillNotShowTheAccountNameToOthers)
{
    MatchRig app;
    app.launchToMainMenu();
    // A nickname equal to the account name is the case in which the lobby asks for another one
    // first.
    Global::__userInfo->setNickname(Global::__userInfo->_user);
    app.openMenu(MenuCarousel::Item::Compare);
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Return);
    EXPECT_EQ(BiyibiScene::_type, BiyibiScene::WRITING_MATCH);
    ASSERT_TRUE(app.isOpen<NicknameSetDlg>());
    app.type("虎虎");
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.textOf("userheadr/username").toStdString(), testing::EndsWith("虎虎"));

    app.takeSounds();
    app.wait(40s);
    EXPECT_EQ(app.takeSounds().filter("tone/byb0").size(), 1);
    app.tap("_homeBtn");
    EXPECT_TRUE(app.shows("btn2"));
    // One visit and its 40 seconds, the wait above, are on record once the home button has been
    // tapped.
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::BYB2_COUNT), 1);
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::BYB2_TIME), 40);
}

TEST_F(MatchLobby, ALostConnectionEndsRandomMatchingAndIsMadeAgain)
{
    app.tap("pk_random");
    app.tap("pk_random_btn");
    // The second tap finds the wait already running, so it gets a toast of its own but sends no
    // second message.
    EXPECT_THAT(app.takeToasts(), ElementsAre("正在匹配对手....", "正在匹配中，请稍等...."));
    EXPECT_THAT(app.heard(), ElementsAre("pk ready -1"));

    app.hangUp();
    app.tap("pk_near");
    EXPECT_THAT(app.takeToasts(), ElementsAre("连接服务器失败"));
    app.wait(2100ms);
    // This shows two things: the connection is back after 2.1 seconds, and the old wait ended with
    // the lost one. Had the wait survived, the tap would count as a repeat and send nothing.
    app.tap("pk_random");
    EXPECT_THAT(app.heard(), ElementsAre("pk ready -1"));
}

TEST_F(MatchLobby, LeavingTheRandomWaitEndsItAndAPairingThatCrossedIsUndone)
{
    app.tap("pk_random");
    app.tap("pk_near");
    EXPECT_THAT(app.heard(), ElementsAre("pk ready -1", "pk ready cancel"));
    app.tap("ok");
    app.say("get near user", {{"userlist", QJsonArray{app.player(ANNA, "乐乐"), app.player(BEN, "乐乐"),
                                                      app.player(app.ROBOT, "豆豆")}}});
    // Drops what the way to the list has sent and shown, so that the loop hears just the answers
    // to its own agreements.
    app.heard();
    app.takeToasts();

    // The server paired the child before it heard that the wait was over, with a stranger or with one on the list.
    for (const int oppoentid : {30000, BEN, app.ROBOT}) {
        app.agreeOnMatch(oppoentid);
        EXPECT_THAT(app.heard(), ElementsAre("pk cancel " + QString::number(oppoentid)));
    }
    EXPECT_FALSE(app.isOpen<BiyibiTishiScene>());
    EXPECT_THAT(app.takeToasts(), IsEmpty());

    // Now the child has asked ANNA, so the same kind of agreement that was called off above leads
    // into the match, and no cancel follows the request.
    app.tap("user_mc1");
    app.agreeOnMatch(ANNA);
    app.waitFor<BiyibiTishiScene>();
    EXPECT_EQ(BiyibiScene::_opponentId, ANNA);
    EXPECT_THAT(app.heard(), ElementsAre("pk request 20001"));
}

TEST_F(MatchLobby, TheRemoteReachesTheLobbysChoicesAndThePlayersNearby)
{
    const auto ringIsOn = [&](const QString& control) { return app.shows(control + "/focusRing"); };
    EXPECT_TRUE(ringIsOn("pk_random_btn"));
    app.press(Qt::Key_Left);
    app.press(Qt::Key_Left);
    EXPECT_TRUE(ringIsOn("edit_btn")) << "the row ends at the pencil";
    // One step brings the ring back to the random button, as the message below shows, so the
    // second Left above moved nothing.
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), ElementsAre("pk ready -1"));
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Right);
    EXPECT_TRUE(ringIsOn("pk_near_btn"));
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), ElementsAre("pk ready cancel"));
    app.press(Qt::Key_Return); // The notice about the location.
    ASSERT_TRUE(app.isOpen<BiyibiNearPK>());
    EXPECT_THAT(app.heard(), Contains("user joined"));

    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), IsEmpty()) << "nobody is listed yet";
    app.say("get near user", {{"userlist", QJsonArray{app.player(ANNA, "乐乐"), app.player(BEN, "乐乐"),
                                                      app.player(app.ROBOT, "豆豆")}}});
    app.heard();
    EXPECT_TRUE(ringIsOn("user_mc1"));
    // The first two stand left and right of the child, the third above it.
    app.press(Qt::Key_Right);
    EXPECT_TRUE(ringIsOn("user_mc2"));
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), ElementsAre("pk request 20002"));
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Up);
    EXPECT_TRUE(ringIsOn("user_mc3"));
    // The ringed player goes and takes the place user_mc3 along. The ring has to move to a place
    // that is still shown, or the next arrow key would have nowhere to start from.
    app.say("user left", {{"userid", app.ROBOT}});
    EXPECT_TRUE(ringIsOn("user_mc2")) << "the ring stays on a player who is shown";
    app.press(Qt::Key_Left);
    EXPECT_TRUE(ringIsOn("user_mc1"));
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<BiyibiNearPK>());
    EXPECT_TRUE(ringIsOn("pk_near_btn"));
}

TEST_F(MatchLobby, ShowsOneChallengerAtATimeAndTellsThemApartById)
{
    openNearby();
    challengeFrom(30000);
    EXPECT_FALSE(app.shows("challenge"));

    challengeFrom(ANNA);
    app.wait(10s);
    // The newer challenge takes the place of ANNA's, who is refused at once: that is the "pk
    // response 20001 0" heard below.
    challengeFrom(BEN);
    // Both are called 乐乐, so the id alone tells that the one withdrawing is not the one on show.
    // BEN's challenge has to stay up.
    app.say("pk request cancel", {{"oppoentid", ANNA}});
    EXPECT_THAT(app.takeToasts(), Contains("乐乐取消了挑战"));
    app.wait(10s);
    // A repeat does not start the time anew. BEN first asked at 10 seconds and has timed out by
    // 25.1; counted from this repeat at 20 seconds, just 5.1 would have passed, though a challenge
    // outlasts 10.
    challengeFrom(BEN);
    EXPECT_THAT(app.heard(), ElementsAre("pk response 20001 0"));
    app.wait(5100ms);
    EXPECT_THAT(app.heard(), ElementsAre("pk request time out 20002"));
    EXPECT_FALSE(app.shows("challenge"));

    challengeFrom(BEN);
    app.tap("ok_btn");
    EXPECT_THAT(app.heard(), ElementsAre("pk ready cancel", "pk response 20002 1"));
    EXPECT_EQ(app.lastData()["isready"].toInt(), 7);
    // Accepting is not yet a match; that takes the server's agreement, which this test does not
    // send.
    EXPECT_FALSE(BaseScene::isPking());
}

TEST_F(MatchLobby, ARunningMatchIsNotDisturbed)
{
    openNearby();
    app.tap("back");
    app.tap("pk_random");
    challengeFrom(BEN);
    // The pairing with ANNA comes while BEN's challenge is still open, so BEN is refused without
    // the child doing anything.
    app.agreeOnMatch(ANNA);
    EXPECT_THAT(app.heard(), ElementsAre("user left", "pk ready -1", "pk response 20002 0"));

    // A late agreement with another is called off on the server too.
    challengeFrom(BEN);
    // Other characters than those of the running match, so that the check of _pkStudyHz below
    // would show if this agreement had replaced it.
    app.agreeOnMatch(BEN, "一二三四五六");
    app.say("pk response", {{"oppoentid", BEN}, {"isok", 0}});
    EXPECT_THAT(app.heard(), ElementsAre("is pking 20002", "pk cancel 20002"));
    app.waitFor<BiyibiGameScene>();
    EXPECT_EQ(BiyibiScene::_pkStudyHz, app.PKHZ);
    app.press(Qt::Key_Escape);
    EXPECT_THAT(app.heard(), ElementsAre("pk cancel 20001"));
    EXPECT_FALSE(BaseScene::isPking());
}

TEST_F(MatchLobby, AChallengeShowsOverTheResultAndOutlivesIt)
{
    openNearby();
    app.tap("user_mc1");
    app.agreeOnMatch(ANNA);
    app.playMatch();
    app.sayResult(1000);
    challengeFrom(BEN);
    EXPECT_TRUE(BaseScene::getScene<BiyibiGameOverScene>()->contains(*app.find("challenge")));
    // The challenge sits inside the result scene at this point, yet its buttons have to work after
    // the Escape as well.
    app.press(Qt::Key_Escape);
    app.tap("no_btn");
    EXPECT_THAT(app.heard(), Contains("pk response 20002 0"));
}

TEST_F(MatchLobby, TheRemoteAnswersAChallengeWhereverItShowsAndAsksForARematch)
{
    openNearby();
    challengeFrom(BEN);
    EXPECT_TRUE(app.shows("ok_btn/focusRing"));
    // The ring is on ok_btn from the start and Right leads no further, so Return still accepts.
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), Contains("pk response 20002 1"));
    app.agreeOnMatch(BEN);
    app.playMatch();
    app.sayResult(1000);
    ASSERT_TRUE(app.isOpen<BiyibiGameOverScene>());
    EXPECT_TRUE(app.shows("test_again/focusRing"));

    challengeFrom(ANNA);
    app.press(Qt::Key_Left);
    EXPECT_TRUE(app.shows("no_btn/focusRing"));
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), Contains("pk response 20001 0"));
    EXPECT_FALSE(app.shows("challenge"));
    EXPECT_TRUE(app.shows("test_again/focusRing")) << "the arrows moved the challenge's ring alone";

    app.press(Qt::Key_Up);
    EXPECT_TRUE(app.shows("resultBar/focusRing"));
    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.isOpen<CommTsDlg>()) << "Enter explains the rows of the result";
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(app.isOpen<BiyibiGameOverScene>());
    app.press(Qt::Key_Down);
    EXPECT_TRUE(app.shows("test_again/focusRing"));

    app.press(Qt::Key_Left);
    EXPECT_TRUE(app.shows("back/focusRing"));
    // From "back" the ring returns to test_again. The rematch goes to 20002, the opponent of the
    // finished match, and not to ANNA, who was the last to challenge.
    app.press(Qt::Key_Right);
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.heard(), Contains("pk request 20002"));
    EXPECT_FALSE(app.isOpen<BiyibiGameOverScene>());
}

TEST_F(MatchLobby, OnlyTheChildWhoAskedIsToldThatTheOtherAccepted)
{
    const auto toldOfAcceptance = [&] { return app.takeToasts().filter("接受了你的挑战"); };
    openNearby();
    challengeFrom(BEN);
    app.tap("ok_btn");
    // The server's agreement is the same here as after the rematch below. What differs is who
    // asked, and the app has to remember that by itself.
    app.agreeOnMatch(BEN);
    EXPECT_THAT(toldOfAcceptance(), IsEmpty()) << "the child who accepted";

    app.playMatch();
    app.sayResult(1000);
    ASSERT_TRUE(app.isOpen<BiyibiGameOverScene>());
    app.takeToasts();
    app.tap("test_again");
    EXPECT_THAT(app.heard(), Contains("pk request 20002"));
    app.agreeOnMatch(BEN);
    EXPECT_THAT(toldOfAcceptance(), ElementsAre("乐乐 接受了你的挑战")) << "the child who asked for a rematch";
}

TEST_F(MatchLobby, ChallengesTheTappedPlayerOnceAndWithdrawsOnLeaving)
{
    openNearby();
    app.tap("user_mc2");
    app.tap("user_mc2");
    app.say("is pking", {{"oppoentid", BEN}});
    app.tap("user_mc2");
    app.tap("user_mc1");
    app.say("pk request time out", {{"oppoentid", ANNA}});
    const QString sent = "已向 乐乐 发送挑战，等待对方回应....";
    // Five taps and messages before the time-out give these toasts in turn: BEN is asked, the
    // repeat is held back, BEN turns out to be busy, which frees him to be asked again, and then
    // ANNA is asked. The last toast is ANNA's time-out.
    EXPECT_THAT(app.takeToasts(), ElementsAre(sent, "已挑战，请耐心等待对方的回应...",
                                              "乐乐 正在PK中，等一会再挑战他/她吧", sent, sent, "乐乐 没有回应哦"));
    app.press(Qt::Key_Escape);
    // Leaving withdraws the challenge to BEN alone, since ANNA's has already timed out.
    EXPECT_THAT(app.heard(), ElementsAre("pk request 20002", "pk request 20002", "pk request 20001",
                                         "pk request cancel 20002", "user left"));
    app.tap("pk_near");
    EXPECT_FALSE(app.isOpen<CommTsDlg>()) << "the notice about the location shows only once";
}

TEST_F(MatchLobby, ARobotTakesItsTimeAndTiresOfChallenges)
{
    openNearby();
    QString answers;
    for (int i = 0; i < 10; ++i) {
        app.tap("user_mc3");
        // A robot must not answer at once: 1.9 seconds after the tap nothing may have been sent.
        // By 15.1 seconds the answer has to be there.
        app.wait(1900ms);
        EXPECT_THAT(app.heard(), IsEmpty());
        app.wait(13'200ms);
        const bool isRefused = app.takeToasts().contains("豆豆 拒绝了你的挑战");
        // Exactly one of the two happens: a refusal shows a toast and sends nothing, an acceptance
        // sends something and shows no refusal.
        EXPECT_EQ(app.heard().isEmpty(), isRefused);
        answers += isRefused ? 'n' : 'y';
        // Closes the challenge whichever way it went, so that the next tap is a new one and not a
        // repeat.
        app.say("pk request time out", {{"oppoentid", app.ROBOT}});
    }
    // The first two challenges are accepted and the last two refused; the six between may go
    // either way. The pattern has to match the whole string, so it also checks that there are ten
    // answers.
    EXPECT_THAT(answers.toStdString(), testing::MatchesRegex("yy.{6}nn"));
}

TEST_F(MatchLobby, SurvivesMessagesWithMissingAndMistypedMembers)
{
    openNearby();
    // Each member has a wrong type or, like headimgid, a value out of range. The loop below sends
    // every message once with these and once with no data at all.
    const QJsonObject wrong{
        {"oppoentid", "x"}, {"userid", QJsonArray{}}, {"userlist", QJsonArray{1, "a", QJsonObject{}}},
        {"isok", "1"},      {"headimgid", 99},        {"datainfo", 5}};
    for (const char* type :
         {"pk request", "pk request cancel", "pk response", "pk cancel", "pk complete", "user joined", "user left",
          "is pking", "pk request time out", "get near user", "no such thing", ""}) {
        app.say(type, wrong);
        app.say(type);
    }
    // The lists sent above hold nobody with an id, so the three players from openNearby() are gone
    // and ANNA and BEN take the first two places again.
    app.say("user joined", app.player(ANNA, "乐乐", "?", 99));
    app.say("user joined", {{"userid", "20002"}, {"username", 7}});
    EXPECT_EQ(app.textOf("user_mc1/username"), "乐乐");
    // Picture 99 does not exist, so the first one is shown in its place.
    EXPECT_EQ(app.find<Clip>("user_mc1/headimg")->currentFrame(), 1);
    // An id sent as text and a name sent as a number are converted, not refused.
    EXPECT_EQ(app.textOf("user_mc2/username"), "7");
    EXPECT_FALSE(app.shows("user_mc3")) << "a player without an id is not listed";
    app.say("user rejoined", {{"ip", "10.0.0.7"}});
    EXPECT_THAT(app.texts(), Contains("您的账号已经在IP:10.0.0.7登录"));
}

TEST(NearbyPlayers, ASilentDeviceFallsBackAndALatePositionStillCounts)
{
    ScriptedMatch app(BiyibiScene::CARD_MATCH, {.locator = Locator::Source::Fed});
    app.openNearby({app.player(ANNA, "乐乐", placeNorth(120))});
    // No position has been fed so far. After about 3 seconds the lobby stops waiting and joins
    // with the configured place, which is far enough from ANNA for "> 500m".
    app.wait(3100ms);
    EXPECT_THAT(app.heard(), ElementsAre("user joined", "get near user"));
    EXPECT_EQ(app.lastData()["locationCode"].toString(), app.deployment.value("match/fallbackGeohash"));
    EXPECT_EQ(app.textOf("user_mc1/location"), "> 500m");

    for (const int metres : {0, 300})
        Locator::get().dispatch(Locator::Located, {.geohash = placeNorth(metres)});
    EXPECT_THAT(app.heard(), ElementsAre("user joined", "get near user"));
    app.say("user joined", app.player(BEN, "朵朵", placeNorth(1)));
    // The first late position counts and the second is ignored. Seen from 0 metres BEN is 1 metre
    // away and moves ahead of ANNA at 120; from 300 they would be 299 and 180 metres away.
    EXPECT_EQ(app.textOf("user_mc1/location"), "< 5m");
    // A metre either way is allowed, as a geohash stands for a cell and not for an exact point.
    EXPECT_THAT(app.textOf("user_mc2/location").toStdString(), testing::MatchesRegex("< 1(19|20|21)m"));
}

TEST(NearbyPlayers, NewcomersGoAheadOfRobotsAndOfThoseFurtherAway)
{
    KnownPlayers players;
    for (const auto& [id, metres] :
         {std::pair{10003, 3e6}, {1000, 0}, {10002, 600}, {10001, 2}, {10002, 0}, {10004, 5e6}})
        players.insert({.userid = id, .locationCode = placeNorth(metres)}, placeNorth(0));
    players.insert({.userid = 10005}, placeNorth(0));

    QList<int> ids;
    for (const MatchPlayer& player : players.all())
        ids << player.userid;
    // A newcomer goes in before the first robot or further player, and those already listed keep
    // their order. So 10004, from 5,000 km, still goes ahead of robot 1000 and with it ahead of
    // 10003 from 3,000 km. 10005 has no place and comes behind 10004.
    EXPECT_THAT(ids, ElementsAre(10001, 10002, 10004, 10005, 1000, 10003));
    // 10002 was inserted at 600 metres and again at 0. The second insert neither adds an entry nor
    // changes the first.
    EXPECT_EQ(KnownPlayers::distanceText(players.all()[1], placeNorth(0)), "> 500m");
}
