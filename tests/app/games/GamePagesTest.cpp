/*
 * Plays the four character games with a controlled clock, fed accelerometer samples and simulated
 * pointer and keys. Most tests start a page, close its hint, play a round and then compare the
 * next question, the hint or the sounds with what the round should have caused. Waits placed just
 * before and after a limit show that something happens at that moment and not earlier. Since
 * takeSounds() also empties the record, it is called before a step whose sounds are to be checked
 * alone.
 */
#include "app/games/BigCharacter.h"
#include "app/games/GlassPageTV.h"
#include "app/games/GuessPageTV.h"
#include "app/games/ShakePageTV.h"
#include "app/games/WipePageTV.h"
#include "common/Tool.h"
#include "model/HzModel.h"
#include "support/GameRig.h"
#include "ui/dialog/TishiDlg.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Games : public testing::Test, protected GameRig {
protected:
    Games() : GameRig({.accelerometer = Accelerometer::Source::Fed}) {}

    // The samples jump from 0 to 1.5 and then hardly change, which the tests expect to count as
    // one shake.
    void shake()
    {
        for (const double x : {0.0, 1.5, 1.4})
            Accelerometer::get().dispatch(Accelerometer::Sampled, {.x = x});
    }

    QString textOf(const QString& path) { return find<TextField>(path)->text(); }
    // The machine's clip stands on its first frame while it rests.
    bool machineRests() { return find<Clip>("machineMc")->currentFrame() == 1; }
};

} // namespace

TEST_F(Games, WithoutAnyCardAGameEndsAtOnceAndCountsNothing)
{
    // The only studied card is one without a character, so the game has nothing to ask.
    RecordInfo::getInstance().addCardStudyInfo(999, "");
    // Time passes first, so that a visit counted by mistake could show up in the time as well.
    wait(5s);
    open<GlassPageTV>();
    EXPECT_FALSE(isOpen<GlassPageTV>());
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::WYW_1_COUNT), 0);
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::WYW_1_TIME), 0);
}

TEST_F(Games, BackWaitsForTheEndOfTheOpening)
{
    open<GlassPageTV>();
    // Pressed during the opening, the key has no effect and is not remembered: the page is still
    // there when the opening ends.
    press(Qt::Key_Escape);
    waitWhileShown("Zhuang");
    EXPECT_TRUE(isOpen<GlassPageTV>());
    EXPECT_EQ(hint(), "移动光源，猜猜这是什么字。");
    press(Qt::Key_Escape);
    EXPECT_FALSE(isOpen<GlassPageTV>());
}

TEST_F(Games, TenMinutesOfPlayBringTheAdviceToRest)
{
    start<GlassPageTV>();
    // Two seconds short of the ten minutes the advice must still be absent.
    clock().advance(9min + 58s);
    EXPECT_FALSE(shows("StudyMuchTimeGuide"));
    wait(2s);
    EXPECT_TRUE(shows("StudyMuchTimeGuide"));
}

TEST_F(Games, TheLightFollowsTheFingerAndTheKnob)
{
    start<GlassPageTV>();
    closeHint();
    const auto circle = find("circle");
    EXPECT_EQ(circle->width(), 2 * 77);
    // A higher knob gives a larger light: 200 gives a radius of 106 and 470 one of 40. The knob is
    // looked up in each round because the drag before has moved it.
    for (const auto& [y, radius] : {std::pair{200, 106}, {470, 40}}) {
        const QPointF knob = centreOf(*find("sizeBtn"));
        drag(knob, {knob.x(), 1.0 * y}, 300ms);
        EXPECT_EQ(circle->width(), 2 * radius);
        EXPECT_DOUBLE_EQ(find("light")->width(), 2 * radius);
    }

    drag(MIDDLE, {960, 300}, 300ms);
    // The light stays 20 to the left of the finger.
    EXPECT_EQ(circle->position(), QPointF(940, 300));
    // The hint is due after six idle seconds: nothing after 5.9, and the text after the last
    // tenth.
    wait(5900ms);
    EXPECT_EQ(hint(), "");
    wait(100ms);
    EXPECT_EQ(hint(), "点击红色按钮，看看答案是什么。");
    EXPECT_THAT(playing(), Contains("tone/S-018"));
}

TEST_F(Games, TheTorchRevealsOnceAndSpeaksTheCharacter)
{
    const auto page = start<GlassPageTV>();
    const QString first = page->question().hz;
    takeSounds();
    press(Qt::Key_Return);
    press(Qt::Key_Escape); // Too early.
    wait(600ms);
    // The second press falls into the same reveal, so the exact list of sounds below has one
    // success and one spoken character.
    press(Qt::Key_Return);
    EXPECT_THAT(takeSounds(), ElementsAre("effect/great", "bytes"));
    EXPECT_EQ(textOf("character"), first);
    EXPECT_EQ(hint(), "");
    // By now the next question has come and the light is back.
    wait(2s);
    EXPECT_NE(textOf("character"), first);
    EXPECT_TRUE(shows("light"));
}

TEST_F(Games, TheScratchCardWantsAScratchBeforeItTells)
{
    start<WipePageTV>();
    closeHint();
    // A stroke that misses the cover does not count as a scratch, so the button asks for one and
    // reveals nothing.
    drag({300, 300}, {370, 600}, 300ms); // Beside the cover.
    tap("autoBtn");
    EXPECT_EQ(hint(), "请刮一刮。");
    closeHint();

    // A partial scratch is enough: after six idle seconds the hint points to the button, which now
    // tells the answer.
    scratchDownTo(320);
    wait(6s);
    EXPECT_EQ(hint(), "你猜对了吗？点击红色按钮看答案吧！");
    closeHint();
    takeSounds();
    tap("autoBtn");
    wait(2900ms);
    EXPECT_THAT(takeSounds(), ElementsAre("effect/great", "bytes"));
}

TEST_F(Games, AScratchThatEndsOnTheRedButtonRevealsOnce)
{
    const auto page = start<WipePageTV>();
    closeHint();
    pointerDown(MIDDLE);
    // Ten rows of ten points, from 400 to 895 across and 250 to 610 down, clear the cover in one
    // stroke.
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10;
        pointerMove({400.0 + i % 10 * 55, 250.0 + row * 40});
    }
    takeSounds();
    // Letting go over the button could reveal a second time, once for the scratch and once for the
    // button.
    pointerUp(centreOf(*find("autoBtn")));
    wait(3100ms);
    const QString second = page->question().hz;
    // A pause and five more seconds must not bring another question, which a second reveal left
    // waiting would do.
    minimise();
    restore();
    wait(5s);
    EXPECT_THAT(takeSounds(), Contains("effect/great").Times(1));
    EXPECT_EQ(page->question().hz, second);
}

TEST_F(Games, AGameThatWaitsForAToneGoesOnAfterAPause)
{
    const auto page = start<WipePageTV>();
    const QString first = page->question().hz;
    closeHint();
    scratchDownTo(610);
    ASSERT_THAT(playing(), Contains("tone/S-011"));
    // The pause cuts into the tone that the game is waiting for, and the next question must come
    // all the same.
    minimise();
    wait(10s);
    restore();
    waitUntil([&] { return page->question().hz != first; });
}

TEST_F(Games, EveryCourseCharacterCanBeScratchedFree)
{
    start<WipePageTV>();
    const QRect extent = find("fontBg")->bounds().toRect();
    constexpr QRectF AREA = ScratchCover::AREA;
    // The characters of every course, not only of the one that is open.
    SqliteUtil characters;
    ASSERT_TRUE(characters.open(tools::outputPath("data/hz.db"), SqliteUtil::Mode::ReadOnly));
    const auto rows = characters.queryColumn("hz", "hzinfo");
    // Makes sure that the table really holds more than the open course; otherwise the loop would
    // prove too little.
    ASSERT_GT(rows.size(), CardInfo::infoAll().size() * 2);
    for (const auto& row : rows) {
        const QString hz = row["hz"].toString();
        const auto character = make<BigCharacter>(hz);
        character->centreOn(QRectF(extent).center());
        ScratchCover cover(extent, character->ink(), character->position().toPoint());
        // Strokes on a grid of 53 by 60 over the area a finger can reach must uncover enough of
        // each character.
        for (double y = AREA.top(); y <= AREA.bottom(); y += 60) {
            for (double x = AREA.left(); x <= AREA.right(); x += 53)
                cover.scratch({x, y});
        }
        EXPECT_TRUE(cover.showsEnough()) << hz.toStdString();
    }
    // No glyph of the font leaves its box, so this holds for characters of later courses too.
    constexpr int REACH = ScratchCover::RADIUS;
    // A finger at the upper or lower edge of the area still clears one radius beyond it. The area
    // grown by that much, and cut to the cover, must hold the character's whole box.
    EXPECT_TRUE((AREA.adjusted(0, -REACH, 0, REACH) & extent).contains(find("character")->bounds()));
}

TEST_F(Games, TheMosaicSharpensUntilTheTimeIsUp)
{
    const auto page = start<GuessPageTV>();
    const QString first = page->question().hz;
    EXPECT_EQ(textOf("counter"), "10:");
    startCountdown();
    QString changes;
    // Eight rounds, from 9 down to 2, each comparing the picture before and after one second. The
    // third mark is a dot because the picture stays the same from 7 to 6.
    for (int second = 9; second > 1; --second) {
        EXPECT_EQ(textOf("counter"), QString("0%1:").arg(second));
        const QImage before = find<Picture>("mosaic")->image();
        wait(1s);
        changes += find<Picture>("mosaic")->image() == before ? '.' : 'x';
    }
    EXPECT_EQ(changes, "xx.x.x.x");

    wait(1s);
    EXPECT_EQ(textOf("counter"), "00:");
    EXPECT_EQ(textOf("character"), first);
    // Once the time is up the answer is already shown, so the button leads to the failure and then
    // to a new question.
    tap("stopBtn");
    waitUntilShown("Fail");
    EXPECT_FALSE(shows("label"));
    waitWhileShown("Fail");
    EXPECT_NE(page->question().hz, first);
    EXPECT_EQ(hint(), "请点击红色按钮。");
}

TEST_F(Games, AWrongCardFadesAndTheChildTriesAgain)
{
    const auto page = start<GuessPageTV>();
    startCountdown();
    tap("answer1"); // Still face down.
    tap("stopBtn");
    press(Qt::Key_Escape); // Not while the cards turn.
    // Longer than the whole countdown: the counter still reads 9, so the button has stopped it.
    wait(12s);
    EXPECT_EQ(textOf("counter"), "09:");

    takeSounds();
    pickCard(page->question().hz, false);
    pickCard(page->question().hz, false);
    EXPECT_THAT(takeSounds(), Contains("effect/error").Times(2));
    // Either card may be the wrong one, so the product is checked: 0.5 times 1. The second wrong
    // pick does not fade it further.
    EXPECT_EQ(find("answer1")->alpha() * find("answer2")->alpha(), 0.5);
    pickCard(page->question().hz);
    waitWhileShown("Sucess");
    // The next question starts with both cards at full strength.
    EXPECT_EQ(find("answer1")->alpha() * find("answer2")->alpha(), 1);
    EXPECT_FALSE(shows("label"));
}

TEST_F(Games, AShakeDrawsEvenThroughTheHint)
{
    const auto page = start<ShakePageTV>();
    const QString hz = page->question().hz;
    shake();
    EXPECT_EQ(hint(), "");
    EXPECT_FALSE(machineRests());
    waitUntilShown("txtSp");
    wait(1s);
    EXPECT_THAT(playing(), Contains("tone/S-006"));
    takeSounds();
    // While the cards wait for an answer a shake is ignored, without a sound.
    shake();
    EXPECT_THAT(takeSounds(), IsEmpty());

    // The question mark stands on the missing half. If it is on the first tile, the asked
    // character is the second half of the word.
    const bool isSecond = shows("font1/wenhao");
    EXPECT_EQ(textOf(isSecond ? "font2/character" : "font1/character"), hz);
    pickCard(otherHalf(hz));
    EXPECT_EQ(textOf(isSecond ? "font1/character" : "font2/character"), otherHalf(hz));
    EXPECT_FALSE(shows("wenhao"));

    waitUntil([this] { return machineRests(); });
    wait(6s);
    tap("shakeBtn"); // Only takes the hint away.
    EXPECT_TRUE(machineRests());
    shake();
    EXPECT_FALSE(machineRests());
}

TEST_F(Games, FiveRightWordsInARowArePraised)
{
    const auto page = start<ShakePageTV>();
    closeHint();
    QString praised;
    for (int round = 1; round <= 8; ++round) {
        turnCards("shakeBtn");
        // The wrong pick in round 3 breaks the run of two. The right pick that follows starts a
        // new one, so rounds 3 to 7 make five and the praise comes in round 7 instead of 5. Round
        // 8 begins a fresh count.
        if (round == 3)
            pickCard(otherHalf(page->question().hz), false);
        pickCard(otherHalf(page->question().hz));
        waitUntil([this] { return machineRests(); });
        praised += takeSounds().filter("tone/wyw").isEmpty() ? '.' : 'x';
    }
    EXPECT_EQ(praised, "......x.");
}

TEST_F(Games, WithoutWordsTheMachineOnlyOffersTheReview)
{
    const auto page = start<ShakePageTV>();
    closeHint();
    turnCards("shakeBtn");
    pickCard(otherHalf(page->question().hz));
    // The words go away in the middle of a round, so the round still ends normally and the lack
    // shows when the next one is due.
    HzModel::getInstance().unload();
    waitUntil([this] { return machineRests(); });
    EXPECT_TRUE(isOpen<TishiDlg>()) << "at once, without the guide";

    // While the dialog is open a shake must not start the machine, and ten idle seconds must not
    // bring up a hint.
    press(Qt::Key_Right);
    shake();
    wait(10s);
    EXPECT_TRUE(isOpen<TishiDlg>());
    EXPECT_TRUE(machineRests());
    EXPECT_EQ(hint(), "");
    // Declining the review closes the game as well.
    press(Qt::Key_Escape);
    EXPECT_FALSE(isOpen<ShakePageTV>());
}
