/*
 * Plays the four games as a child would, from the play menu through the questions and back.
 * GamesJourney is itself the rig: its constructor marks two cards as studied and opens the play
 * menu, and each Way supplies the moves that answer one question in its game. The tests open a
 * game, answer with playList until every studied character has come, and then take one of the ways
 * out. expectNothingLeft closes each way out by checking that the menu is back and that nothing of
 * the game still runs. The last test covers the play menu's own selection by keys.
 */
#include "support/GameRig.h"
#include "ui/dialog/TishiDlg.h"
#include "utils/store/CardInfo.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A game, and a child's way through one of its questions.
struct Way {
    const char* name;
    const char* button;
    UsageColumn count;
    UsageColumn time;
    // A plain function pointer, so the lambdas in the table cannot capture. All that they need
    // comes in as the rig and the character asked for.
    void (*answer)(GameRig& app, const QString& hz);

    friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
};

const Way WAYS[] = {
    {"Glass", "btn1", AppRuningInfo::WYW_1_COUNT, AppRuningInfo::WYW_1_TIME,
     [](GameRig& app, const QString&) {
         app.drag(GameRig::MIDDLE, {560, 280}, 200ms);
         app.tap("nextBtn");
     }},
    {"Wipe", "btn2", AppRuningInfo::WYW_2_COUNT, AppRuningInfo::WYW_2_TIME,
     [](GameRig& app, const QString&) { app.scratchDownTo(610); }},
    {"Guess", "btn3", AppRuningInfo::WYW_3_COUNT, AppRuningInfo::WYW_3_TIME,
     [](GameRig& app, const QString& hz) {
         app.waitWhileShown("Dao321");
         app.turnCards("stopBtn");
         app.pickCard(hz);
     }},
    {"Shake", "btn4", AppRuningInfo::WYW_4_COUNT, AppRuningInfo::WYW_4_TIME,
     [](GameRig& app, const QString& hz) {
         app.turnCards("shakeBtn");
         // This game is answered with the other half belonging to the character, not with the
         // character itself.
         app.pickCard(GameRig::otherHalf(hz));
     }},
};

class GamesJourney : public testing::TestWithParam<Way>, protected GameRig {
protected:
    GamesJourney()
    {
        for (const int id : {2, 7}) {
            CardInfo::markStudied(CardInfo::info(id).value());
            _studied += CardInfo::info(id)->hz;
        }
        openMenu(MenuCarousel::Item::Play);
    }

    void openGame()
    {
        tap(GetParam().button);
        _page = BaseScene::getScene<GamePage>();
        waitWhileShown("Zhuang");
    }

    void answer()
    {
        if (shows("tishi"))
            closeHint();
        GetParam().answer(*this, _page->question().hz);
    }

    /// Answers every question; returns the characters in the order they came.
    QString playList()
    {
        QString asked;
        // Two cards are studied, so two rounds are played.
        while (asked.size() < _studied.size()) {
            asked += _page->question().hz;
            answer();
            // After the last question the character may stay as it is, so the guide ends the wait
            // too. Waiting for a change alone would then run out of time.
            waitUntil([&] { return _page->question().hz != asked.back() || shows("StudyCompleteGuide"); });
        }
        return asked;
    }

    void waitForReview()
    {
        waitUntil([this] { return isOpen<TishiDlg>(); });
    }

    void expectNothingLeft()
    {
        EXPECT_FALSE(isOpen<GamePage>());
        EXPECT_THAT(playing(), ElementsAre("bg/bg"));
        takeSounds();
        // Long enough for a timer left over from the game to give itself away by a sound, a hint
        // or the review dialog.
        wait(15s);
        EXPECT_THAT(takeSounds(), IsEmpty());
        EXPECT_EQ(hint(), "");
        EXPECT_FALSE(isOpen<TishiDlg>());
        EXPECT_TRUE(shows("btn4"));
    }

    QString _studied;
    Ref<GamePage> _page;
};

} // namespace

TEST_P(GamesJourney, GoesThroughTheStudiedCharactersAndOffersThemAgainOnce)
{
    openGame();
    EXPECT_THAT(playing(), Contains("bg/hd_bg"));
    EXPECT_FALSE(BaseScene::mainScene()->isOnStage());
    const QString asked = playList();
    // The order of the characters is free, but each has to come exactly once.
    EXPECT_TRUE(std::ranges::is_permutation(asked, _studied)) << asked.toStdString();

    waitForReview();
    swipe({1, 0});
    EXPECT_EQ(playList(), asked);
    // The second round ends by starting over at the first character.
    EXPECT_EQ(_page->question().hz, asked.front()) << "no guide and no dialog the second time";

    press(Qt::Key_Escape);
    // Two rounds within one opening count as one game.
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(GetParam().count), 1);
    EXPECT_GT(AppRuningInfo::getRuningInfo().getInfoByKey(GetParam().time), 15);
    expectNothingLeft();
}

TEST_P(GamesJourney, EndsWithATapOnTheReviewOrWithBackDuringTheGuide)
{
    openGame();
    playList();
    waitForReview();
    tap(MIDDLE);
    expectNothingLeft();

    openGame();
    playList();
    // playList returns as soon as the guide shows, so this key arrives before the review is
    // offered.
    press(Qt::Key_Escape);
    expectNothingLeft();
}

TEST_P(GamesJourney, LeavesNothingBehindWheneverItIsEnded)
{
    // Gives twelve moments, from 100 ms to 7800 ms, spread over the opening, the hint and the
    // answer.
    for (auto moment = 100ms; moment < 8s; moment += 700ms) {
        SCOPED_TRACE(moment.count());
        tap(GetParam().button);
        _page = BaseScene::getScene<GamePage>();
        // Set before the waiting starts, so that the page can end during its opening as well.
        owner().after(moment, [this] { _page->endScene(); });
        try {
            waitWhileShown("Zhuang");
            answer();
        } catch (const std::runtime_error&) {
            ASSERT_TRUE(_page->hasEnded()) << "the child's next move may only miss a page that has gone";
        }
        waitUntil([this] { return _page->hasEnded(); });
        expectNothingLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(, GamesJourney, testing::ValuesIn(WAYS), testing::PrintToStringParamName());

TEST(PlayMenu, ShowsAndSaysWhichGameIsSelected)
{
    GameRig app;
    app.openMenu(MenuCarousel::Item::Play);
    // The buttons stand two by two, with btn1 and btn2 above btn3 and btn4. A key towards the edge
    // leaves the selection alone and makes no sound.
    const std::tuple<Qt::Key, QString, QStringList> moves[] = {
        {Qt::Key_Up, "btn1", {}},
        {Qt::Key_Right, "btn2", {"effect/select", "tone/003-19"}},
        {Qt::Key_Right, "btn2", {}},
        {Qt::Key_Down, "btn4", {"effect/select", "tone/003-21"}},
        {Qt::Key_Left, "btn3", {"effect/select", "tone/003-20"}},
    };
    app.takeSounds();
    for (const auto& [key, selected, sounds] : moves) {
        app.press(key);
        EXPECT_TRUE(app.shows(selected + "/focus"));
        EXPECT_EQ(app.takeSounds(), sounds);
    }
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.shows("stopBtn"));
}
