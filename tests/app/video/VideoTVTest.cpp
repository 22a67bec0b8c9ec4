/*
 * Plays character videos in the real player on the rig's time, with downloads coming from a local
 * server that can be told to fail. The fixture fetches the learning paths before each test, and
 * open() notes in `ended` how a player finished. Tests steer by keys, taps and the seek bar, then
 * read the position, the focus ring, toasts and open dialogs. The learning path and automatic
 * study live in globals, which are reset after each test.
 */
#include "app/video/VideoTV.h"

#include "platform/core/Files.h"
#include "support/AppRig.h"
#include "ui/dialog/FontStory.h"
#include "ui/dialog/LujingSetDlg.h"
#include "ui/dialog/SwfFullDlg.h"
#include "ui/video/EncSprite.h"
#include "ui/video/SeekBar.h"
#include "utils/storage/AppFile.h"
#include "utils/store/DataUtil.h"

using namespace testing;
using Fault = LocalServer::Fault;

namespace {

constexpr const char* FAILED = "网络异常,点击重新加载！";

class Player : public Test {
protected:
    void SetUp() override
    {
        app.launchToStartScreen();
        Global::setValue("videoGuideShow", true);
        // The paths must have arrived before a test reads them, so the rig settles after the
        // request.
        LujingModel::download();
        app.settle();
    }
    // The globals outlive the fixture, and the learning path is also saved, so the cleared state
    // is saved too. Otherwise the next test would start in this one's mode.
    void TearDown() override
    {
        Global::cardAutoPlay = false;
        Global::_isLujingMode = false;
        Global::_lujingMode.clear();
        Global::saveLujingMode();
    }

    // `ended` gathers the events of all players opened in a test, so a test that opens several
    // clears it between them.
    void open(const QStringList& characters, int num = 0, bool nextBoo = true)
    {
        const auto player = app.open<VideoTV>(characters, num, nextBoo);
        app.owner().listen(*player, COMPLETE_EVENT, [this] { ended << "complete"; });
        app.owner().listen(*player, CLOSE_EVENT, [this] { ended << "close"; });
    }

    EncSprite& view() { return *app.find<EncSprite>("swfSp"); }
    // The visibility check comes first because view() dereferences what it finds.
    bool hasMovie() { return app.shows("swfSp") && view().movie(); }
    int now() { return view().getCurTime(); }
    QString time() { return app.find<TextField>("time")->text(); }

    /// Drags the knob to that share of the bar.
    void seekTo(double share)
    {
        // The press lands 2 % in from the left end, wherever playback stands. On a bar from 100 to
        // 600, a share of 0.5 drags from 110 to 350.
        const auto bar = app.find<SeekBar>("seekBar");
        const QPointF left = bar->toStage(QPointF(0, bar->height() / 2));
        const QPointF right = bar->toStage(QPointF(bar->width(), bar->height() / 2));
        app.drag(left + (right - left) * 0.02, left + (right - left) * share, 300ms);
    }

    static QString cacheOf(const QString& hz) { return AppFile::getEncFile(Global::_data->getHzEncInfo(hz)->enc); }

    /// Where each segment of that character's video begins, and at last its end.
    static QList<int> boundsOf(const QString& hz)
    {
        // A part that is not a number becomes 0, so an empty answer gives a single 0 and not an
        // empty list.
        QList<int> bounds;
        for (const QString& time : LujingModel().getHzLujing(hz).split(','))
            bounds << time.toInt();
        return bounds;
    }

    AppRig app;
    QStringList ended;
};

} // namespace

TEST_F(Player, PlaysSeeksPausesAndGoesOnToTheSecondCharacterThenCompletes)
{
    open({"虎", "王"});
    app.waitUntil([&] { return hasMovie(); });
    const int total = view().getTotalTime();
    EXPECT_THAT(total, AllOf(Ge(30'000), Le(45'000)));
    app.wait(2s);
    EXPECT_THAT(now(), AllOf(Ge(1500), Le(2500)));
    EXPECT_THAT(time().toStdString(), StartsWith("00:02/00:"));

    seekTo(0.5);
    EXPECT_NEAR(now(), total / 2.0, 1000);
    app.wait(1s);
    EXPECT_NEAR(now(), total / 2.0 + 1000, 1000) << "it plays on from there";

    app.press(Qt::Key_Return);
    const int paused = now();
    app.wait(2s);
    EXPECT_EQ(now(), paused);
    EXPECT_THAT(app.playing(), IsEmpty()) << "its sound stops with it";
    app.press(Qt::Key_Return);
    app.wait(1s);
    EXPECT_GT(now(), paused);

    // Leaves only the last hundredth to play, so the change to the next character comes about by
    // itself.
    seekTo(0.99);
    app.waitUntil([&] { return hasMovie() && view()._hz == "王"; }, 10s);
    // Going on to the second character is not an end: "complete" comes once, after the last one.
    EXPECT_THAT(ended, IsEmpty());
    seekTo(0.99);
    app.waitUntil([&] { return !ended.isEmpty(); }, 10s);
    EXPECT_THAT(ended, ElementsAre("complete"));
    EXPECT_FALSE(app.isOpen<VideoTV>());
}

TEST_F(Player, FollowsEachLearningPathToTheEnd)
{
    const QList<int> bounds = boundsOf("虎");
    // Fifteen bounds enclose fourteen segments.
    ASSERT_EQ(bounds.size(), 15);
    for (const QList<int>& path :
         {LujingSetDlg::_MODE1_ARRAY, LujingSetDlg::_MODE2_ARRAY, LujingSetDlg::_MODE3_ARRAY}) {
        SCOPED_TRACE(testing::PrintToString(path));
        Global::_isLujingMode = true;
        Global::_lujingMode = path;
        Global::saveLujingMode();
        ended.clear();
        open({"虎"}, 0, false);
        app.waitUntil([&] { return hasMovie(); });

        QList<int> visited;
        int played = 0;
        // The limit ends the loop if the player never completes, and the checks below then fail.
        while (ended.isEmpty() && played < 60'000) {
            const int at = now();
            // Counts the bounds at or before the position, so segments are numbered from 1. With
            // bounds 0, 2000 and 5000, position 1999 is in segment 1 and 2000 in segment 2. At the
            // last bound the result is 15, which is no segment and is removed below.
            const auto segment = std::ranges::upper_bound(bounds, at) - bounds.begin();
            // Samples are 100 ms apart, so a segment is noted only when it differs from the one
            // before.
            if (visited.isEmpty() || visited.last() != segment)
                visited << segment;
            app.wait(100ms);
            played += 100;
        }
        visited.removeIf([&](int segment) { return segment > 14; }); // The very last frame.
        EXPECT_EQ(visited, path);
        EXPECT_THAT(ended, ElementsAre("complete"));
    }
}

TEST_F(Player, ACachedFileThatDoesNotLoadIsDroppedAndFetchedAfresh)
{
    const QString cache = cacheOf("虎");
    // Empty, a lone first byte, plain text, a header that breaks off, and a long run of one value.
    // The header holds zero bytes, so its length of 10 is given, and its literal is split because
    // the D would otherwise be read as part of the hex escape.
    for (const QByteArray& rubbish : {QByteArray(), QByteArray("\x01"), QByteArray("broken"),
                                      QByteArray("\x02"
                                                 "DRMV\x01\x00\x00\x05\x00",
                                                 10),
                                      QByteArray(4096, '\xff')}) {
        SCOPED_TRACE(rubbish.left(12).toHex().toStdString());
        ASSERT_TRUE(files::write(cache, rubbish));
        open({"虎"}, 0, false);
        app.settle();
        EXPECT_THAT(app.texts(), Contains(FAILED));
        // The bad file has to go, or the reload would read it again instead of downloading.
        EXPECT_FALSE(files::exists(cache));
        EXPECT_TRUE(app.shows("container/focusRing")) << "the ring says where Enter loads it again";
        // Only Enter loads again; moving the focus does not.
        app.press(Qt::Key_Up);
        EXPECT_FALSE(hasMovie());

        app.press(Qt::Key_Return);
        app.waitUntil([&] { return hasMovie(); });
        EXPECT_TRUE(app.shows("replayBtn/focusRing"));
        EXPECT_TRUE(files::exists(cache));
        app.press(Qt::Key_Escape);
        EXPECT_THAT(ended, ElementsAre("close"));
        ended.clear();
    }
}

TEST_F(Player, AFailedDownloadCanBeTriedAgain)
{
    for (const Fault fault : {Fault::Error, Fault::Cut, Fault::Rubbish}) {
        // Without a cached file the player has to download, and so meets the fault.
        QFile::remove(cacheOf("王"));
        app.server.setFault(".enc", fault);
        open({"王"}, 0, false);
        app.settle();
        EXPECT_THAT(app.texts(), Contains(FAILED));
        EXPECT_FALSE(hasMovie());

        app.server.heal();
        // Here the picture itself is tapped; the test above reloads with Enter.
        app.tap("swfSp");
        app.waitUntil([&] { return hasMovie(); });
        app.press(Qt::Key_Escape);
    }
}

TEST_F(Player, TheLearningPathSwitchAndAutomaticStudy)
{
    Global::cardAutoPlay = true;
    open({"虎", "王"}, 1);
    app.waitUntil([&] { return hasMovie(); });
    EXPECT_EQ(view()._hz, "虎") << "automatic study begins with the first";
    // The first Escape only ends automatic study. It takes another, with study off, to close the
    // player.
    app.press(Qt::Key_Escape);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::QUITAUTOSTUDY));
    EXPECT_FALSE(Global::cardAutoPlay);
    EXPECT_TRUE(app.isOpen<VideoTV>());

    app.tap("xb_btn");
    ASSERT_TRUE(app.isOpen<LujingSetDlg>());
    EXPECT_TRUE(Global::_isLujingMode);
    EXPECT_EQ(Global::_lujingMode, LujingSetDlg::_MODE1_ARRAY);
    EXPECT_FALSE(view().isPlaying()) << "it waits for the dialog";
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(view().isPlaying());
    // With the mode on, the same button switches it off and opens no dialog.
    app.tap("xb_btn");
    EXPECT_THAT(app.takeToasts(), ElementsAre("已关闭选播模式"));
    EXPECT_FALSE(Global::_isLujingMode);
    app.press(Qt::Key_Escape);
    EXPECT_THAT(ended, ElementsAre("close"));

    // Without the database there is no path for any character, so the button only shows a toast
    // and the dialog stays shut.
    QFile::remove(AppFile::getAppRoot() + '/' + LujingModel::DB_PATH);
    open({"王"}, 0, false);
    app.waitUntil([&] { return hasMovie(); });
    app.tap("xb_btn");
    EXPECT_THAT(app.takeToasts(), ElementsAre("此汉字暂无选播数据，期待后续更新！"));
    EXPECT_FALSE(app.isOpen<LujingSetDlg>());
}

TEST_F(Player, TheRemoteReachesFullScreenTheLearningPathsAndTheStoryAndLeftAndRightStillSwitch)
{
    open({"虎", "王"});
    // The story icon is waited for as well, since the ring is to reach it later.
    app.waitUntil([&] { return hasMovie() && app.shows("storyIcon"); });
    const auto ringIsOn = [&](const char* control) { return app.shows(QString(control) + "/focusRing"); };
    EXPECT_TRUE(ringIsOn("replayBtn"));

    app.press(Qt::Key_Up);
    EXPECT_TRUE(ringIsOn("container"));
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.isOpen<SwfFullDlg>());
    EXPECT_TRUE(view().isFull());
    app.press(Qt::Key_Return);
    EXPECT_FALSE(app.isOpen<SwfFullDlg>());

    // The ring is back on the picture after full screen: one step down is the replay button, the
    // second the learning path switch.
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Down);
    EXPECT_TRUE(ringIsOn("xb_btn"));
    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.isOpen<LujingSetDlg>());
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(Global::_isLujingMode);
    EXPECT_TRUE(view().isPlaying());

    app.press(Qt::Key_Up);
    EXPECT_TRUE(ringIsOn("storyIcon"));
    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.isOpen<FontStory>());
    EXPECT_FALSE(view().isPlaying());
    app.press(Qt::Key_Right);
    EXPECT_EQ(app.find<Clip>("book")->currentFrame(), 2) << "the arrows turn the story's pages";
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<FontStory>());
    EXPECT_TRUE(view().isPlaying());

    // With the story closed, the same key switches characters again.
    app.press(Qt::Key_Right);
    app.waitUntil([&] { return hasMovie(); });
    EXPECT_EQ(view()._hz, "王");
    EXPECT_TRUE(ringIsOn("xb_btn")) << "the story icon went with the first video";
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Return);
    EXPECT_FALSE(view().isPlaying());
    app.press(Qt::Key_Escape);
    EXPECT_THAT(ended, ElementsAre("close"));
}
