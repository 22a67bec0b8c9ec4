/*
 * Photographs the video player with its stories and dialogs, and the page that teaches stroke
 * order. The player's test is one long walk in which each key press depends on where the focus was
 * left, so a step cannot be taken out alone. The stroke test draws on the page with a simulated
 * finger and stops once in the middle of a stroke.
 */
#include "app/video/HanZiStrokesPage.h"
#include "app/video/VideoTV.h"
#include "platform/core/Files.h"
#include "support/AppRig.h"
#include "support/Tracing.h"
#include "ui/video/EncSprite.h"
#include "utils/storage/AppFile.h"
#include "utils/store/DataUtil.h"

TEST(VideoTour, Player)
{
    AppRig app;
    app.launchToStartScreen();
    // Fetched and settled before the player opens, so the writing path is there when it is chosen
    // later in the walk.
    LujingModel::download();
    app.settle();
    app.open<VideoTV>(QStringList{"虎", "王"});
    app.wait(1s);
    app.shoot("video-guide");
    app.press(Qt::Key_Escape);
    app.wait(12s);
    app.shoot("video-player");
    app.press(Qt::Key_Up);
    app.shoot("video-screen-focused");
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Down);
    app.shoot("video-switch-focused");
    app.press(Qt::Key_Up);
    app.shoot("video-story-focused");
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Down);

    app.tap("xb_btn");
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Return);
    app.shoot("video-path-dialog");
    app.press(Qt::Key_Escape);
    app.wait(5s);
    app.shoot("video-path");

    app.tap("swfSp");
    app.shoot("video-full-screen");
    app.press(Qt::Key_Escape);

    app.tap("storyIcon");
    // Right is pressed after each picture, so the page shown matches the number in the name.
    for (const char* page : {"1", "2", "3"}) {
        app.wait(500ms);
        app.shoot(QString("video-story-") + page);
        app.press(Qt::Key_Right);
    }
    app.tap("hmlVideo");
    app.wait(14s);
    app.shoot("video-series");
    app.press(Qt::Key_Escape);

    // Overwrites the stored video of 王 with text that cannot be played. It must happen before the
    // next button moves on from 虎 to 王, which then fails.
    files::write(AppFile::getEncFile(Global::_data->getHzEncInfo("王")->enc), "broken");
    app.tap("nextBtn");
    app.shoot("video-failed");
    // Loads the character again straight on the sprite, with no wait before the picture, to catch
    // it while loading.
    app.find<EncSprite>("swfSp")->load("王");
    app.shoot("video-loading");
}

TEST(VideoTour, StoryHand)
{
    AppRig app;
    app.launchToStartScreen();
    // Set before the player opens; this walk closes no guide, unlike the one above.
    Global::setValue("videoGuideShow", true);
    app.open<VideoTV>(QStringList{"虎"}, 0, false);
    app.waitUntil([&] { return app.shows("storyHand"); });
    app.wait(400ms);
    app.shoot("video-story-hand");
}

TEST(VideoTour, StrokeOrder)
{
    AppRig app;
    app.launchToStartScreen();
    app.open<HanZiStrokesPage>("虎", "虎王");
    app.wait(3300ms);
    app.shoot("strokes-demonstration");

    app.tap("lx");
    const auto drawing = app.find<HanZiStrokes>("drawing");
    // Counted from 0, so the fourth stroke is the one caught halfway.
    constexpr int CAUGHT_AT = 3;
    for (int stroke = 0; stroke < drawing->totals(); ++stroke) {
        const QList<QPointF> finger = fingerAlong(drawing->mStrokes[stroke].inlinePoints, 20);
        if (stroke == CAUGHT_AT) {
            // Draws just the first third of the points, 7 out of 21 for example, and keeps the
            // finger down during the picture. The finger is lifted where it stopped, before the
            // whole stroke is traced below like all the others.
            const QPointF halfway = drawThrough(app, *drawing, finger.first(finger.size() / 3));
            app.wait(800ms);
            app.shoot("strokes-tracing");
            app.pointerUp(halfway);
        }
        traceStroke(app, *drawing, stroke);
    }
    // A few frames after the last stroke, so that the finished state has time to appear.
    app.waitFrames(16);
    app.shoot("strokes-done");
}
