// A child with a TV remote alone: from the first start to a card's video, and all that the video leads to.

#include "app/study/CardPage.h"
#include "app/study/StudyScene.h"
#include "app/video/VideoTV.h"
#include "journeys/Journey.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/dialog/FontStory.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/LujingSetDlg.h"
#include "ui/dialog/SwfFullDlg.h"
#include "ui/video/EncSprite.h"
#include "ui/video/SwfSprite.h"

using namespace testing;

namespace {

// Looks up the video's parts by name.
struct RemoteJourney : Journey {
    // Found anew at each call, so no pointer is kept when the screen changes. It may be used only
    // while the video is open.
    EncSprite& view() { return *app.find<EncSprite>("swfSp"); }
    // The ring is a part of the control itself, so its being shown tells which control the next
    // Enter will reach.
    bool ringIsOn(const QString& control) { return app.shows(control + "/focusRing"); }
};

} // namespace

TEST_F(RemoteJourney, FromTheStartToACardsVideoItsLearningPathsItsStoryAndFullScreenAndBack)
{
    app.launch();
    app.waitUntil([&] { return app.find<Clip>("mc")->isAt("start"); });
    app.press(Qt::Key_Return);
    await<ChangeNewUser>();
    app.wait(1s);            // It takes Enter once it has stood for two seconds.
    press({Qt::Key_Return}); // On "记住了", which has the ring.
    await<GuideMcDlg>();
    press({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return});
    await<StudyScene>();
    await<GuideMcDlg>();
    press({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return});
    await<CardPage>();
    press({Qt::Key_Escape, Qt::Key_Return});
    await<VideoTV>();
    press({Qt::Key_Escape}); // The player's guide.
    // The keys below count steps between controls, so the movie and the story icon must both be
    // there before the first one.
    app.waitUntil([&] { return app.shows("swfSp") && view().movie() && app.shows("storyIcon"); });
    EXPECT_TRUE(ringIsOn("replayBtn"));

    // One step up from the replay button is the picture; Enter opens it in full, and a second
    // Enter brings it back.
    press({Qt::Key_Up, Qt::Key_Return});
    EXPECT_TRUE(app.isOpen<SwfFullDlg>());
    EXPECT_TRUE(view().isFull());
    press({Qt::Key_Return});
    EXPECT_FALSE(view().isFull());

    press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    // Stops here if the dialog is not open, because the next keys would otherwise act on the
    // video.
    ASSERT_TRUE(app.isOpen<LujingSetDlg>());
    // Down goes to the second mode, Enter chooses it and Escape closes the dialog.
    press({Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape});
    EXPECT_FALSE(app.isOpen<LujingSetDlg>());
    EXPECT_TRUE(Global::_isLujingMode);
    EXPECT_EQ(Global::_lujingMode, LujingSetDlg::_MODE2_ARRAY);
    EXPECT_TRUE(view().isPlaying());

    press({Qt::Key_Up});
    EXPECT_TRUE(ringIsOn("storyIcon"));
    press({Qt::Key_Return});
    ASSERT_TRUE(app.isOpen<FontStory>());
    // The movie halts under the story and goes on once the story is closed.
    EXPECT_FALSE(view().isPlaying());
    press({Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(app.find<Clip>("book")->currentFrame(), 2);
    // Checks that "series" is shown before looking it up to ask whether it plays.
    app.waitUntil([&] { return app.shows("series") && app.find<SwfSprite>("series")->isPlaying(); });
    press({Qt::Key_Return, Qt::Key_Escape});
    EXPECT_FALSE(app.isOpen<FontStory>());
    EXPECT_TRUE(view().isPlaying());

    // One Escape per screen: video, card, list.
    press({Qt::Key_Escape});
    EXPECT_FALSE(app.isOpen<VideoTV>());
    EXPECT_TRUE(app.isOpen<CardPage>());
    press({Qt::Key_Escape});
    EXPECT_FALSE(app.isOpen<CardPage>());
    EXPECT_TRUE(app.isOpen<StudyScene>());
}
