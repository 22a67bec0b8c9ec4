/*
 * Turns the pages of the daily character calendar by touch, swipe and remote, and judges each move
 * by the sounds it makes and the days it asks the server for. A turn that works plays the card
 * effect followed by the page's sound; one that cannot be made plays a single refusal. Each test
 * starts on the main menu, with 2026-03-10 as today.
 */
#include "app/home/CalendarDialog.h"

#include "app/video/VideoTV.h"
#include "support/AppRig.h"
#include "utils/store/CardInfo.h"

#include <QJsonArray>

using namespace testing;
using Fault = LocalServer::Fault;

namespace {

constexpr const char* FETCH = "getWordsEveryDay";

struct CalendarDialogTest : Test {
    void SetUp() override { app.launchToMainMenu(); }

    /// The sounds up to the end of the turn that a tap starts.
    QStringList tap(const char* name)
    {
        // Sounds still waiting from earlier steps are thrown away, so the result belongs to this
        // tap alone.
        app.takeSounds();
        app.tap(name);
        app.wait(1s);
        return app.takeSounds();
    }
    QStringList press(Qt::Key key)
    {
        app.takeSounds();
        app.press(key);
        app.wait(1s);
        return app.takeSounds();
    }
    // Lists the requests since the start of the test, in order. The list is not cleared between
    // checks, so an expected list has to name earlier days too.
    QStringList daysAsked() const
    {
        QStringList days;
        for (const auto& fields : app.server.received(FETCH))
            days << fields["date"];
        return days;
    }
    // The server gives this one entry whatever day it is asked for, which is how a test gets an
    // answer about the wrong day. The picture's bytes are no image, so the page has to open
    // without one.
    void answerWith(const QString& day, const QString& hz)
    {
        const QJsonObject entry{{"time", day}, {"hanzi", hz}, {"pic_url", "day.png"}};
        app.server.setAnswer(FETCH, {{"RES_NUMS", 0}, {"data", QJsonArray{entry}}});
        app.server.setBody("day.png", "no picture");
    }

    AppRig app;
};

const auto IS_A_TURN = ElementsAre("effect/openCardSou", "bytes");
const auto IS_REFUSED = ElementsAre("effect/wrongSou01");

} // namespace

TEST_F(CalendarDialogTest, TurnsBackFromTodayAndKeepsWhatItHasSeen)
{
    EXPECT_THAT(tap("calendar_btn"), IS_A_TURN);
    EXPECT_FALSE(app.shows("later"));
    // A swipe with y = 1 asks for a later day, which today does not have.
    app.swipe({0, 1});
    EXPECT_THAT(app.takeSounds(), IS_REFUSED);
    EXPECT_THAT(tap("earlier"), IS_A_TURN);
    EXPECT_THAT(daysAsked(), ElementsAre("2026-03-10", "2026-03-09"));
    app.tap("back");

    // With the server gone, only pages already seen can open: the 10th and the 9th turn, the 8th
    // is refused. The earlier arrow then hides until the reader moves back to a later page.
    app.server.stop();
    EXPECT_THAT(tap("calendar_btn"), IS_A_TURN);
    EXPECT_THAT(tap("earlier"), IS_A_TURN);
    EXPECT_THAT(tap("earlier"), IS_REFUSED);
    EXPECT_FALSE(app.shows("earlier"));
    EXPECT_THAT(tap("later"), IS_A_TURN);
    EXPECT_TRUE(app.shows("earlier"));
    // A tap on the page repeats its sound without the turning effect.
    EXPECT_THAT(tap("page"), ElementsAre("bytes"));
}

TEST_F(CalendarDialogTest, AnAnswerAboutAnotherDayIsAFailure)
{
    // The request for the 10th gets an entry for the 9th and fails, so the dialog steps back and
    // asks for the 9th, which matches. The 8th gets the same entry again and is refused.
    answerWith("2026-03-09", "山");
    EXPECT_THAT(tap("calendar_btn"), IS_A_TURN);
    EXPECT_FALSE(app.shows("later")) << "yesterday has become the latest day";
    EXPECT_THAT(tap("earlier"), IS_REFUSED);
    EXPECT_THAT(daysAsked(), ElementsAre("2026-03-10", "2026-03-09", "2026-03-08"));
}

TEST_F(CalendarDialogTest, WithoutAnyPageItCanStillBeLeftByTouch)
{
    app.server.setFault(FETCH, Fault::Rubbish);
    EXPECT_THAT(tap("calendar_btn"), IS_REFUSED);
    app.swipe({0, 1});
    // Today and the day before have both failed by now; the swipe towards a later day adds no
    // third request.
    EXPECT_THAT(daysAsked(), SizeIs(2)) << "tomorrow is never asked for";

    app.tap("back");
    EXPECT_FALSE(app.isOpen<CalendarDialog>());
    EXPECT_TRUE(app.shows("item_mc"));
}

TEST_F(CalendarDialogTest, TheVideoMarksTheCharactersCardAsStudied)
{
    // Only the last character of card 2 is sent, without its id, so the card has to be found from
    // the character.
    answerWith("2026-03-10", CardInfo::info(2)->hz.right(1));
    tap("calendar_btn");
    app.tap("play");
    EXPECT_TRUE(app.isOpen<VideoTV>());
    EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(2));
}

TEST_F(CalendarDialogTest, TheRemoteTurnsTowardsTheArrowsAndEnterPlaysTheVideo)
{
    EXPECT_THAT(tap("calendar_btn"), IS_A_TURN);
    EXPECT_THAT(press(Qt::Key_Up), IS_REFUSED) << "today is the latest day";
    EXPECT_THAT(press(Qt::Key_Down), IS_A_TURN);
    EXPECT_THAT(daysAsked(), ElementsAre("2026-03-10", "2026-03-09"));
    // Maps the arrow's own origin to the stage, where y grows downwards; the smaller value is the
    // higher arrow.
    const auto heightOf = [&](const char* arrow) { return app.find(arrow)->stageTransform().map(QPointF()).y(); };
    EXPECT_LT(heightOf("later"), heightOf("earlier")) << "Up goes to the later day, whose arrow is above";
    EXPECT_THAT(press(Qt::Key_Up), IS_A_TURN);
    app.press(Qt::Key_Escape);

    // The answer has to carry the date the clock is about to reach, or the new day's page would
    // count as a failure.
    answerWith("2026-03-11", CardInfo::info(2)->hz.right(1));
    app.clock().setNow(app.clock().now().addDays(1));
    app.launchToMainMenu();
    tap("calendar_btn");
    EXPECT_TRUE(app.shows("play/focusRing"));
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.isOpen<VideoTV>());
}
