/*
 * Plays card and writing matches to their end on the rig's clock and checks the marks, the result
 * sent to the opponent, the result scene and the day's record of wins and losses. The fixture
 * takes the kind of match as a template argument. begin() leads from the server's agreement to the
 * running game, and sentResult() waits until the game is over and reads back what was sent. Tests
 * about quitting, lost connections and late results repeat a match within one app, so the record
 * adds up from one pass to the next.
 */
#include "app/match/BiyibiCutScene.h"
#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiScene.h"
#include "app/match/BiyibiTishiScene.h"
#include "support/ScriptedMatch.h"
#include "ui/dialog/GameWaitingDlg.h"
#include "ui/match/GameCard.h"
#include "ui/match/GameProgress.h"

#include <algorithm>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int ANNA = ScriptedMatch::ANNA;

template <int TYPE>
class MatchTest : public testing::Test {
protected:
    // The sounds on the way to the game are dropped, so that a test hears those of the game alone.
    void begin(int opponent = ANNA, const QString& pkhz = ScriptedMatch::PKHZ)
    {
        app.agreeOnMatch(opponent, pkhz);
        app.waitFor<BiyibiGameScene>();
        app.takeSounds();
    }

    /// Like "++-".
    QString marks()
    {
        QString text;
        for (const bool isRight : app.find<GameProgress>("progress")->marks())
            text += isRight ? '+' : '-';
        return text;
    }

    /// What the app has sent as its result; it is the opponent's side of the record.
    BiyibiResultInfo sentResult()
    {
        // The game may take its full time, hence the long limit. The completion must be all that
        // was sent since heard() was last called, and its data is read before another message can
        // replace it in lastData().
        app.waitFor<GameWaitingDlg>(140s);
        EXPECT_THAT(app.heard(), ElementsAre("pk complete 20001"));
        BiyibiResultInfo result;
        result.setOpponentDatainfo(app.lastData()["datainfo"].toObject());
        return result;
    }

    ScriptedMatch app{TYPE};
};

using CardMatch = MatchTest<BiyibiScene::CARD_MATCH>;
using WritingMatch = MatchTest<BiyibiScene::WRITING_MATCH>;

} // namespace

TEST_F(CardMatch, AtMostTwoCardsAreUpAndMistakesAreHeard)
{
    begin();
    app.playCardRound();
    EXPECT_THAT(app.takeSounds(), Contains("hd/true4"));
    app.wait(500ms);

    const auto cards = app.cards();
    // The first tap turns the card up and the second turns it down again; the 400 ms let the turn
    // finish before the next tap.
    for (int taps = 0; taps < 2; ++taps) {
        app.tap(*cards[0]);
        app.wait(400ms);
        EXPECT_EQ(cards[0]->isOpen(), taps == 0);
    }
    // Three pairs lie on the board in the second round and one card has a single partner, so this
    // finds the second or third card, and cards.back() is a different one.
    const auto other = std::ranges::find_if(cards, [&](const auto& card) { return !card->equal(*cards[0]); });
    for (const auto& card : {cards[0], *other, cards.back()})
        app.tap(*card);
    EXPECT_FALSE(cards.back()->isFliping());
    app.wait(1300ms);

    // Counts from 2 because the two cards left up above were the first wrong pair. The sound
    // belongs to the fifth alone; the sixth is silent again.
    for (int wrongPairs = 2; wrongPairs <= 6; ++wrongPairs) {
        app.turnTwoCards(false);
        EXPECT_EQ(app.takeSounds().contains("hd/false2"), wrongPairs == 5) << wrongPairs;
    }
    app.playCardRound();
    EXPECT_THAT(app.takeSounds(), Not(Contains("hd/true4")));
    // Two pairs from the first round and three from the second. Wrong pairs cost the "hd/true4"
    // but leave no mark.
    EXPECT_EQ(marks(), "+++++");
}

TEST_F(CardMatch, TheRemoteTurnsTheCardThatWearsTheRingTwoAtATime)
{
    begin();
    app.wait(500ms);
    // Null when no card wears the ring, which ends the walk in goTo().
    const auto ringed = [&]() -> Ref<GameCard> {
        for (const auto& card : app.cards()) {
            if (card->findChild("focusRing"))
                return card;
        }
        return nullptr;
    };
    // Walks by position, first along the row and then along the column; differences up to 1 count
    // as aligned. Eight steps at most, so a ring that is stuck fails the test and does not hang
    // it. The ASSERT leaves just this lambda, not the test.
    const auto goTo = [&](const Ref<GameCard>& card) {
        for (int steps = 0; ringed() && ringed() != card && steps < 8; ++steps) {
            const QPointF way = card->position() - ringed()->position();
            app.press(std::abs(way.x()) > 1 ? (way.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                            : (way.y() > 0 ? Qt::Key_Down : Qt::Key_Up));
        }
        ASSERT_EQ(ringed(), card);
    };

    const auto board = app.cards();
    ASSERT_EQ(ringed(), board.front());
    // The first round has two pairs, so exactly two cards do not match the front one: the first
    // makes the wrong pair, the second is the third card that must stay down.
    const auto isOther = [&](const auto& card) { return card != board.front() && !card->equal(*board.front()); };
    std::vector<Ref<GameCard>> wrong;
    std::ranges::copy_if(board, std::back_inserter(wrong), isOther);
    app.press(Qt::Key_Return);
    goTo(wrong.at(0));
    app.press(Qt::Key_Return);
    goTo(wrong.at(1));
    app.press(Qt::Key_Return);
    app.wait(300ms);
    EXPECT_FALSE(wrong.at(1)->isOpen()) << "two cards are up already";
    app.waitUntil([&] { return !board.front()->isOpen() && !wrong.at(0)->isOpen(); });
    app.wait(400ms);

    for (size_t pair = 0; pair < board.size() / 2; ++pair) {
        // Read anew for each pair, since found cards leave the list. The ring has to move on to a
        // remaining card by itself; the next pair starts from there.
        const auto left = app.cards();
        const Ref<GameCard> first = ringed();
        ASSERT_TRUE(first);
        app.press(Qt::Key_Return);
        goTo(*std::ranges::find_if(left, [&](const auto& card) { return card != first && card->equal(*first); }));
        app.press(Qt::Key_Return);
        app.waitUntil([&] { return app.cards().size() == left.size() - 2; });
    }
    EXPECT_EQ(marks(), QString(board.size() / 2, '+')) << "each pair counts";
}

TEST_F(CardMatch, ARoundThatIsSolvedTooLateEndsOnceAndCountsItsLimit)
{
    begin();
    app.wait(500ms);
    app.turnTwoCards(true);
    app.waitUntil([&] { return app.textOf("time_num") == "0"; });
    app.wait(500ms);
    app.turnTwoCards(true); // Its report would come after the time-out, at 16 seconds.
    app.wait(2s);
    EXPECT_EQ(app.takeSounds().filter("time_daoshu").size(), 5);
    EXPECT_EQ(app.cards().size(), 6);
    EXPECT_EQ(marks(), "++");

    const BiyibiResultInfo result = sentResult();
    EXPECT_EQ(marks(), "++----------");
    // Each of the four rounds has run out, the first one too although both its pairs were found,
    // so the limits add up to the full 80 seconds.
    EXPECT_EQ(result._opponentTimes, 80'000);
    EXPECT_THAT(result._opponentHzCountInfos,
                testing::UnorderedElementsAre(HzCountInfo{"龙", 1, 1}, HzCountInfo{"舟", 1, 1}, HzCountInfo{"虎"},
                                              HzCountInfo{"王"}, HzCountInfo{"山"}, HzCountInfo{"谷"}));

    // The same time as the child's own, which makes it a draw.
    app.sayResult(80'000);
    EXPECT_EQ(app.find<Clip>("success_mc")->currentFrame(), 3);
    app.tap("back");
    EXPECT_EQ(app.dayRecord(), "1:0") << "a draw counts as a win";
}

TEST_F(CardMatch, EveryWayOfQuittingTellsTheOpponentAndCountsALoss)
{
    // Each way starts from a new agreement. They leave right after it, by minimising, from the cut
    // scene, from the game, and once the child's own game is over, where heard() first drops the
    // completion so that just the cancel is left.
    const std::vector<std::function<void()>> ways{
        [&] { app.press(Qt::Key_Escape); },
        [&] { app.minimise(), app.restore(); },
        [&] { app.waitFor<BiyibiCutScene>(), app.tap("_backBtn"), app.tap("ok"); },
        [&] { app.waitFor<BiyibiGameScene>(), app.tap("_backBtn"), app.tap("ok"); },
        [&] { app.playMatch(), app.heard(), app.minimise(), app.restore(); },
    };
    for (int losses = 0; const auto& quit : ways) {
        app.agreeOnMatch(ANNA);
        quit();
        EXPECT_THAT(app.heard(), ElementsAre("pk cancel 20001")) << losses;
        EXPECT_EQ(app.dayRecord(), "0:" + QString::number(++losses));
        EXPECT_THAT(app.playing(), Contains("bg/bg"));
    }
}

TEST_F(CardMatch, NeedsSixCharactersButNotKnownOnes)
{
    // One character too few: the match does not start, nothing is sent and no loss is counted.
    app.agreeOnMatch(ANNA, "龙舟虎王山");
    app.waitForToast("数据初始化错误");
    EXPECT_THAT(app.heard(), IsEmpty());
    EXPECT_EQ(app.dayRecord(), "0:0");

    // Six characters are enough even if five are plain letters: all 12 pairs can be found.
    begin(ANNA, "abcde龙");
    app.playMatch();
    EXPECT_EQ(marks(), QString(12, '+'));
}

TEST_F(CardMatch, AResultThatHasArrivedStaysAsItIs)
{
    begin();
    app.sayResult(9'870);
    app.sayResult(70'000);
    app.say("pk cancel");
    EXPECT_THAT(app.takeToasts(), Contains("朵朵 已经退出了PK"));
    app.playMatch();
    // The opponent has left, so the child's own result is not sent any more.
    EXPECT_THAT(app.heard(), IsEmpty());
    // 9,870 milliseconds, shown as seconds and hundredths. The later 70'000 and the cancel have
    // changed nothing.
    EXPECT_EQ(app.textOf("opponent_times"), "09:87");
    EXPECT_EQ(app.find<Clip>("success_mc")->currentFrame(), 2);
}

TEST_F(CardMatch, AnOpponentWithoutAResultCountsEightySeconds)
{
    // The wait ends because the opponent quits, because the time is up, because the child leaves
    // it, or because the connection is lost. All four count as wins, even the child's own leaving.
    const std::vector<std::function<void()>> ways{
        [&] { app.say("pk cancel"); },
        [&] { app.wait(185s); },
        [&] { app.press(Qt::Key_Escape), app.press(Qt::Key_Escape), app.tap("_backBtn"), app.tap("ok"); },
        [&] { app.hangUp(); },
    };
    QStringList praise;
    for (const auto& endWait : ways) {
        begin();
        app.playMatch();
        // A touch beside the dialog must not close it.
        app.tap(QPointF(20, 20));
        ASSERT_TRUE(app.isOpen<GameWaitingDlg>());
        endWait();
        app.waitFor<BiyibiGameOverScene>(5s);
        EXPECT_EQ(app.textOf("opponent_times"), "80:00");
        app.wait(1s);
        praise << app.texts().filter("真厉害") << app.takeSounds().filter("pk_success");
        app.press(Qt::Key_Escape);
    }
    // Four wins in a row, but the first and the third alone bring a praise, each as a text and a
    // sound.
    EXPECT_THAT(praise,
                ElementsAre("你赢啦！\n真厉害！", "tone/pk_success", "赢了三次，\n真厉害！", "tone/pk_success"));
    EXPECT_EQ(app.dayRecord(), "4:0");
}

TEST_F(CardMatch, TheServerMayGoAwayInAnyScene)
{
    // The connection goes at three points on the way through the match. Each time the match can
    // still be played to its end, and the lobby can look for an opponent again afterwards.
    for (const Millis time : {1s, 5s, 9s}) {
        app.agreeOnMatch(ANNA);
        app.wait(time);
        app.hangUp();
        app.playMatch();
        EXPECT_EQ(app.textOf("opponent_times"), "80:00");
        EXPECT_EQ(app.textOf("right_name"), "对方") << "the name went with the connection";
        app.tap("back");
        app.tap("pk_random");
        EXPECT_THAT(app.heard(), ElementsAre("pk ready -1"));
    }
}

TEST_F(CardMatch, ARobotsAnswerToARematchEndsWithTheLobby)
{
    app.openNearby({app.player(app.ROBOT, "豆豆")});
    app.tap("user_mc1");
    // The order matters: the second pass taps no player, so the rematch asked for in the first is
    // what its agreement answers.
    for (const bool staysInLobby : {true, false}) {
        begin(app.ROBOT);
        app.playMatch();
        EXPECT_THAT(app.heard(), ElementsAre("pk complete 1"));
        // A robot may play for a little over 80 seconds, so its result can come long after the
        // child's.
        app.waitFor<BiyibiGameOverScene>(100s);
        app.tap("test_again");
        if (!staysInLobby)
            BaseScene::gotoHome();
        app.takeToasts();
        app.wait(15s);
        EXPECT_EQ(app.heard().contains("pk ready 3001"), staysInLobby);
        EXPECT_THAT(app.takeToasts(), IsEmpty());
    }
}

TEST_F(WritingMatch, CountsStrokesAndLetsCharactersEscape)
{
    begin(ANNA, "山王?虎龙舟");
    app.catchCharacter();
    // The strokes of 山 have to come in order, so starting with the last is a mistake. It counts as
    // a stroke too: three right ones and this make the 4 in the result.
    app.traceStroke(2);
    for (int stroke = 0; stroke < 3; ++stroke)
        app.traceStroke(stroke);
    EXPECT_THAT(app.takeSounds(), ElementsAre("effect/torchOpen", "bytes", "effect/wrongSou01", "effect/rightSou02",
                                              "effect/rightSou02", "effect/great"));
    app.wait(1050ms);

    // The second drifts off, the third has no strokes, and the fourth is caught but not written.
    app.wait(10'500ms);
    // The two waits close in on the moment: nothing happens yet after 10.5 seconds, and 0.6
    // seconds later the character is on its way out.
    EXPECT_FALSE(app.find<Clip>("redmc")->isPlaying());
    app.wait(600ms);
    EXPECT_THAT(app.playing(), Contains("effect/hz_out"));
    app.wait(9s);
    // The "?" has its turn now: no character is shown and no mark is set yet. It gets its minus
    // later, as the third of the four marks below.
    EXPECT_EQ(marks(), "+-");
    EXPECT_FALSE(app.shows("character"));
    app.wait(21s);
    app.catchCharacter();
    app.traceStroke(0);
    app.wait(20'500ms);
    EXPECT_EQ(marks(), "+---");

    const BiyibiResultInfo result = sentResult();
    EXPECT_NEAR(result._opponentTimes, 101'800, 100);
    EXPECT_EQ(result._opponentHzCountInfos.first(3), QList<HzCountInfo>({{"山", 4, 2}, {"虎", 1, 0}, {"王", 0, 0}}));
}

TEST_F(WritingMatch, ACharacterFinishedJustBeforeItFadesStillCounts)
{
    begin(ANNA, "一王山虎龙舟");
    app.catchCharacter();
    app.wait(17'800ms);
    // 一 has a single stroke, so this completes it. The time may run out while the finish is still
    // playing, and the mark has to be a plus all the same.
    app.traceStroke(0);
    app.wait(1100ms);
    EXPECT_EQ(marks(), "+");
}
