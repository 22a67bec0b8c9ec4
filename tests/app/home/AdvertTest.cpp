/*
 * Logs in against the local server with an advert on offer and checks when it opens, what a tap on
 * it does and how it is closed. The shared log-in step sets the server's answer before it launches
 * the app, then returns the platform codes asked for during that log-in only. The cases treat
 * 2026-03-10 as today.
 */
#include "support/AppRig.h"
#include "ui/dialog/AdvertShowDlg.h"

#include <QBuffer>

using namespace testing;

namespace {

constexpr const char* CHECK = "getAdvertInfo";

struct AdvertTest : Test {
    void SetUp() override
    {
        QImage picture(4000, 1500, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QBuffer png;
        picture.save(&png, "PNG");
        app.server.setBody("advert.png", png.data());
    }

    /// Returns the platform codes that the log-in asks for.
    QStringList logIn(int onoff, const QString& first, const QString& last, const QString& link = {})
    {
        const QJsonObject data{{"onoff", onoff},
                               {"starttime", first},
                               {"endtime", last},
                               {"url", app.server.webRoot() + "/advert.png"},
                               {"gotourl", link}};
        app.server.setAnswer(CHECK, {{"RES_NUMS", 0}, {"data", data}});
        // The server keeps its requests across launches, so the count taken here lets mid() skip
        // those of earlier log-ins in the same test.
        const qsizetype before = app.server.received(CHECK).size();
        app.launchToStartScreen();
        app.tap("start_btn");

        QStringList codes;
        for (const auto& fields : app.server.received(CHECK).mid(before))
            codes << fields["p_code"];
        return codes;
    }

    AppRig app;
};

} // namespace

TEST_F(AdvertTest, ShowsOnlyWhenSwitchedOnAndWithinItsDays)
{
    // An advert that is switched off makes the app ask again for "all". One that is switched on
    // ends the search after a single request, even if its days have not begun.
    EXPECT_THAT(logIn(0, "2026-01-01", "2026-12-31"), ElementsAre(Ne("all"), "all"));
    EXPECT_FALSE(app.isOpen<AdvertShowDlg>());
    EXPECT_THAT(logIn(1, "2026-03-11", "2026-12-31"), SizeIs(1));
    EXPECT_FALSE(app.isOpen<AdvertShowDlg>());

    // First and last day are both today, so both ends of the range count as within it.
    EXPECT_THAT(logIn(1, "2026-03-10", "2026-03-10"), SizeIs(1));
    EXPECT_EQ(app.find("advert")->width(), Global::WIDTH) << "a huge picture is fitted";
    app.press(Qt::Key_Return);
    EXPECT_FALSE(app.isOpen<AdvertShowDlg>());
}

TEST_F(AdvertTest, OpensOnlyWebLinks)
{
    // The journal is read once after all three rounds, so the single entry shows that the file
    // link and the empty link opened nothing.
    for (const QString link : {"file:///etc/passwd", "", "https://example.org/offer"}) {
        logIn(1, "2026-01-01", "2026-12-31", link);
        app.tap("advert");
    }
    EXPECT_THAT(app.journal().take("open"), ElementsAre("https://example.org/offer"));
}

TEST_F(AdvertTest, APictureThatNeverComesDoesNotHoldTheApp)
{
    app.server.setFault("advert.png", LocalServer::Fault::Rubbish);
    logIn(1, "2026-01-01", "2026-12-31");
    EXPECT_FALSE(app.isOpen<AdvertShowDlg>());

    app.server.setFault("advert.png", LocalServer::Fault::Hang);
    logIn(1, "2026-01-01", "2026-12-31");
    // Return closed the loaded advert in the first test, but here the dialog is still open after
    // it, with the picture outstanding. Escape has to work without waiting for the server.
    app.press(Qt::Key_Return);
    EXPECT_TRUE(app.isOpen<AdvertShowDlg>());
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<AdvertShowDlg>());
}
