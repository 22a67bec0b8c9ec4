#include "ui/dialog/FontStory.h"

#include "platform/core/Files.h"
#include "support/AppRig.h"
#include "ui/video/SwfSprite.h"
#include "utils/storage/AppFile.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct FontStoryTest : testing::Test {
    void SetUp() override
    {
        app.launchToStartScreen();
        const auto story = app.open<FontStory>("虎", "“虎”是半包围结构。");
        app.owner().listen(*story, COMPLETE_EVENT, [this] { ++completed; });
        app.takeSounds();
    }

    int page() { return app.find<Clip>("book")->currentFrame(); }
    bool seriesPlays() { return app.shows("series") && app.find<SwfSprite>("series")->isPlaying(); }

    AppRig app;
    int completed = 0;
};

} // namespace

TEST_F(FontStoryTest, TurnsItsPagesUpToEitherEnd)
{
    app.press(Qt::Key_Left);
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    app.swipe({-1, 0});
    app.press(Qt::Key_Right);
    EXPECT_EQ(page(), 3);
    EXPECT_THAT(app.takeSounds(), ElementsAre("effect/touch", "effect/touch"));
    app.press(Qt::Key_Right);
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    app.swipe({1, 0});
    EXPECT_EQ(page(), 2);

    app.press(Qt::Key_Escape);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(app.isOpen<FontStory>());
}

TEST_F(FontStoryTest, ASeriesMovieThatDoesNotLoadIsFetchedAfreshNextTime)
{
    const QString cache = AppFile::getSwfFile(Global::HML_VIDEO_URL);
    ASSERT_TRUE(files::write(cache, "no movie"));
    app.tap("hmlVideo");
    app.settle();
    EXPECT_THAT(app.texts(), Contains("视频加载失败"));
    EXPECT_FALSE(files::exists(cache));
    app.tap("series");
    EXPECT_FALSE(app.shows("series"));

    app.tap("hmlVideo");
    app.waitUntil([&] { return seriesPlays(); });
    EXPECT_TRUE(files::exists(cache));
    app.wait(5s);
    EXPECT_TRUE(seriesPlays());

    app.press(Qt::Key_Escape);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(app.shows("series")) << "it closes with the story";
}

TEST_F(FontStoryTest, EnterOpensTheSeriesFilmOverPagesThatStayAndClosesItAgain)
{
    EXPECT_TRUE(app.shows("book/seriesRing")) << "Enter goes to the one button";
    app.press(Qt::Key_Return);
    app.waitUntil([&] { return seriesPlays(); });
    app.press(Qt::Key_Right);
    app.swipe({-1, 0});
    EXPECT_EQ(page(), 1) << "the pages behind the film do not turn";
    app.press(Qt::Key_Return);
    EXPECT_FALSE(app.shows("series"));
    EXPECT_TRUE(app.isOpen<FontStory>());
    EXPECT_EQ(completed, 0);
}
