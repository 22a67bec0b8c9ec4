/*
 * Drives the user page and its tabs in the running app against a local server: settings, dialogs,
 * the study report, movies and links. The tests open the page on a tab, tap clips by name, and
 * read back frames, texts, toasts, requests and what is playing. Reading with a take call uses the
 * entries up, so a list holds what has happened since the one before. Account data and server
 * answers have to be set before the step that reads them. The page ends with a bool, which is true
 * after a setting or a dialog was used.
 */
#include "app/user/UserPage.h"

#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "sound/Prompts.h"
#include "support/AccountRig.h"
#include "ui/dialog/SwfFullDlg.h"
#include "ui/dialog/WaitingDlg.h"
#include "ui/dialog/account/FeedBackDlg.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/storage/AppFile.h"
#include "utils/storage/ChannelUtil.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* SERIES_MOVIE = "/app/drov/upload/video/hml";
constexpr const char* BRAND_MOVIE = "/app/drov/upload/video/lm1";
constexpr const char* MUSIC = "bg/bg";

// Records cards 1 to the given number as studied, an unbroken run from the start of the deck.
void study(int cards)
{
    for (int id = 1; id <= cards; ++id)
        RecordInfo::getInstance().addCardStudyInfo(id, CardInfo::info(id)->hz);
}

void serveMovies(AccountRig& app)
{
    // One installed clip serves as both movies, because the tests look at playing and fetching and
    // not at the picture. value() fails the test if the file cannot be read.
    const QByteArray anyMovie = files::read(Device::get().installedFile("data/symbols/SwipeRightHint")).value();
    app.server.setBody(SERIES_MOVIE, anyMovie);
    app.server.setBody(BRAND_MOVIE, anyMovie);
}

} // namespace

TEST(UserPage, OpensOnlyBehindTheGateAndCountsEachVisit)
{
    AccountRig app("android");
    // Escape in front of the gate ends the page with false, and the tabs have not been shown by
    // then.
    const SceneResults refused(*app.open<UserPage>());
    EXPECT_FALSE(app.shows("userBar"));
    app.wait(3s);
    app.press(Qt::Key_Escape);
    EXPECT_FALSE(refused.only<bool>());

    const SceneResults passed(*app.open<UserPage>());
    // The swipe to the right passes the gate.
    app.swipe({1, 0});
    EXPECT_EQ(app.textOf("userName/txt"), app.account()._user);
    EXPECT_FALSE(BaseScene::mainScene()->isOnStage());
    app.tap("_backBtn");
    EXPECT_FALSE(passed.only<bool>());
    EXPECT_TRUE(BaseScene::mainScene()->isOnStage());

    // The refused visit counts as well, and the three seconds waited at its gate make up the time.
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::USER_CENTER_COUNT), 2);
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::USER_CENTER_TIME), 3);
}

TEST(UserPage, EveryDialogComesBackToTheTabAndMarksAChange)
{
    AccountRig app;
    for (const char* opener :
         {"_headPhoto", "userName", "userPassword", "userBirthday", "userEmail", "phone_jh", "feedback_mc"}) {
        SCOPED_TRACE(opener);
        const SceneResults results(*app.open<UserPage>());
        EXPECT_THAT(app.texts(), Not(Contains(app.account()._passwd)));
        app.tap(opener);
        // The dialog is left without an entry, and the page still reports a change.
        app.tap("exit");
        app.press(Qt::Key_Escape);
        EXPECT_TRUE(results.only<bool>());
    }
}

TEST(UserPage, AsksAboutActivationUntilTheServerConfirms)
{
    AccountRig app;
    app.account()._email = "ab@c.de";
    // Going to another tab and back gives the first one a new occasion to ask.
    const auto revisit = [&] {
        app.tap("user2");
        app.tap("user1");
    };
    app.open<UserPage>();
    EXPECT_EQ(app.frameOf("email_jh"), 1);

    app.answer("isActivateEmail", 0);
    revisit();
    EXPECT_EQ(app.frameOf("email_jh"), 2);
    revisit();
    EXPECT_EQ(app.frameOf("email_jh"), 2);
    EXPECT_EQ(app.frameOf("phone_jh"), 1);
    // One request comes from opening the page and one from the first return. The second return
    // sends none, since the server has confirmed by then.
    EXPECT_THAT(app.takeRequests(), ElementsAre("isActivateEmail", "isActivateEmail"));
}

TEST(UserPage, SettingsCanBeMadeWhateverTheServerSent)
{
    AccountRig app;
    // None of these values matches a choice on the page, which must open all the same and still
    // accept the taps.
    app.account()._defheadid = 99;
    app.account()._studymode = 17;
    app.account()._lockmode = -4;
    Global::__studyTime = 9;
    const SceneResults results(*app.open<UserPage>());

    for (const char* setting : {"studyTime1", "studyTime4", "mode2", "guide_btn"})
        app.tap(setting);
    // The choices are stored from 0, so the fourth one gives 3.
    EXPECT_EQ(app.account()._studymode, 3);
    EXPECT_EQ(Global::__studyTime, 0u);
    EXPECT_EQ(app.account()._lockmode, UserInfo::FREE_MODE);
    EXPECT_FALSE(OnOffUtil::isGuideOn());
    EXPECT_THAT(app.takeToasts(), ElementsAre("已关闭引导"));
    for (const auto& [clip, frame] : {std::pair{"studyTime1", 1}, {"studyTime4", 2}, {"mode2", 2}, {"guide_btn", 2}})
        EXPECT_EQ(app.frameOf(clip), frame) << clip;
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(results.only<bool>());
}

TEST(UserPage, BackInPacedModeTheStudiedCardsStayOpen)
{
    AccountRig app;
    app.open<UserPage>();
    // The list is built before the loop runs, so lockid() here is the value from before any
    // change.
    for (const auto& [studied, open] : {std::pair{2, app.account().lockid()}, {8, 8}}) {
        study(studied);
        // Card 20 stands apart from the run that starts at card 1. In the second round the highest
        // card would give 20 and the number of cards 9, but the lock must go to 8, the end of the
        // run.
        RecordInfo::getInstance().addCardStudyInfo(20, "山水");
        app.tap("mode2");
        app.tap("mode1");
        EXPECT_EQ(app.account().lockid(), open);
    }
    // Four switches of the mode in two rounds send one request in all.
    EXPECT_THAT(app.takeRequests(), ElementsAre("SyncSql"));
}

TEST(UserPage, ClearingTheCacheSaysWhetherItWorked)
{
    AccountRig app;
    const QString cached = AppFile::getCalendarFile("2026-03-10");
    ASSERT_TRUE(files::write(cached, "x"));
    app.open<UserPage>();

    app.tap("clrbuf_btn");
    // The waiting dialog is seen before the deletion happens: after 250 ms the file is still
    // there, after 350 ms both are gone.
    app.wait(250ms);
    EXPECT_TRUE(app.isOpen<WaitingDlg>() && files::exists(cached));
    app.wait(100ms);
    EXPECT_FALSE(app.isOpen<WaitingDlg>() || files::exists(cached));

    // Unlike a permission, this stops the deletion for the superuser too.
    ASSERT_TRUE(files::write(AppFile::getAppRoot(), "a file where the folder should be"));
    app.tap("clrbuf_btn");
    app.wait(350ms);
    EXPECT_THAT(app.takeToasts(), ElementsAre("清除缓存成功！", "清除缓存失败"));
    // The button has to return to its first frame after a failure too.
    EXPECT_EQ(app.frameOf("clrbuf_btn"), 1);
}

TEST(UserPage, ReportShowsTheRecordAndIsDrawnOnceForEachVisitToItsTab)
{
    AccountRig app;
    study(11);
    // 125 minutes become the 2 hours and 5 minutes expected below; 11 cards give level 3 and 30
    // days give badge 3.
    app.account()._onlinetime = 125;
    app.account()._daytotal = 30;
    app.open<UserPage>(UserPage::REPORT_TAB);

    const double fullWidth = app.find("progressReport")->localBounds().width();
    const QString figure = app.textOf("perReport");
    // A tap on the tab that is already open must not draw a new figure.
    app.tap("user2");
    EXPECT_EQ(app.textOf("perReport"), figure);
    app.tap("user1");
    // This is a new visit, after which bar and texts must be right again. The figure is not
    // compared, as a new draw may repeat the old one.
    app.tap("user2");

    const QRectF bar = app.find("progressReport")->bounds();
    // The bar takes the studied share of its full width, 11 cards out of the total, and its label
    // stands 8 units to the right of its end.
    EXPECT_NEAR(bar.width(), fullWidth * 11 / CardInfo::total(), 0.1);
    EXPECT_NEAR(app.find("cur_txt")->x(), bar.right() + 8, 1);
    EXPECT_EQ(app.textOf("cur_txt"), "11");
    EXPECT_EQ(app.textOf("hourReport"), "2 时 5 分 ");
    EXPECT_EQ(app.frameOf("classReport"), 3);
    EXPECT_EQ(app.frameOf("badgeReport"), 3);
}

TEST(UserPage, SeriesMovieTakesTheMusicsPlaceAndFillsTheScreen)
{
    AccountRig app;
    serveMovies(app);
    app.open<UserPage>(UserPage::SERIES_TAB);
    app.tap("seriesPage2");
    EXPECT_THAT(app.takeToasts(), ElementsAre("点击视频可以全屏观看"));
    EXPECT_THAT(app.playing(), Not(Contains(MUSIC)));

    app.tap("fontIntro/mc");
    EXPECT_TRUE(app.isOpen<SwfFullDlg>());
    app.tap(QPointF(640, 360));
    EXPECT_FALSE(app.isOpen<SwfFullDlg>());

    app.tap("seriesPage3");
    EXPECT_THAT(app.playing(), Contains(MUSIC));
    app.tap("seriesPage2");
    // Coming back from the background must not start the music beside the movie. The hint about
    // the full screen was given on the first visit to this page and must not come again.
    app.minimise();
    app.restore();
    EXPECT_THAT(app.playing(), Not(Contains(MUSIC)));
    EXPECT_THAT(app.takeToasts(), IsEmpty());

    app.press(Qt::Key_Escape);
    // ElementsAre allows nothing but the music, so the movie must have stopped along with the
    // page.
    EXPECT_THAT(app.playing(), ElementsAre(MUSIC));
}

TEST(UserPage, OnlyTheSeriesMovieIsCached)
{
    AccountRig app;
    serveMovies(app);
    // Drops the downloads made while the app started.
    app.journal().take("get");
    for (int visit = 0; visit < 2; ++visit) {
        app.open<UserPage>(UserPage::BRAND_TAB);
        app.tap("user3");
        app.tap("seriesPage2");
        app.press(Qt::Key_Escape);
    }
    // The first visit fetches the brand movie and then the series movie, the second fetches the
    // brand movie alone.
    EXPECT_THAT(app.journal().take("get"),
                ElementsAre(Global::LM_VIDEO1_URL, Global::HML_VIDEO_URL, Global::LM_VIDEO1_URL));
}

TEST(UserPage, AMovieThatArrivesAfterItsTabWasLeftDoesNotPlay)
{
    AccountRig app;
    serveMovies(app);
    app.open<UserPage>();
    // Straight to the stage, so that the download cannot get in between.
    for (const char* tab : {"user4", "user3"}) {
        const QPointF point = app.centreOf(*app.find(tab));
        app.stage().pointer().press(point);
        app.stage().pointer().release(point);
    }
    // Gives the movie time to arrive while user3 is open, where the music must keep its place. The
    // later return to user4 shows that the movie does play there.
    app.waitFrames(2);
    EXPECT_THAT(app.playing(), Contains(MUSIC));
    app.tap("user4");
    EXPECT_THAT(app.playing(), Not(Contains(MUSIC)));
}

TEST(UserPage, ButtonsLeadToPagesVideosVoicesAndFeedback)
{
    AccountRig app;
    app.open<UserPage>();
    // Six of the ten buttons open an address, in the order listed below. user4 and the brandPage
    // buttons lead to the place where the next button is found.
    for (const char* button : {"yszc_btn", "futk_btn", "goto_app", "user4", "brandPage2", "products_btn", "brandPage3",
                               "brandIdea", "brandPage4", "brandActivity"})
        app.tap(button);
    EXPECT_THAT(app.journal().take("open"),
                ElementsAre(Global::PRIVACY_URL, Global::LEGAL_URL, Global::APP_DOWN_URL, Global::PRODOUCTS_URL,
                            Global::LM_VIDEO2_MP4_URL, Global::LM_VIDEO3_MP4_URL));
    app.tap("brandPage5");
    EXPECT_TRUE(app.isOpen<FeedBackDlg>());
    EXPECT_FALSE(app.stage().focus());

    // Two taps on the version bring up one toast, which names the channel.
    for (const char* button : {"exit", "user3", "version", "version"})
        app.tap(button);
    EXPECT_EQ(app.textOf("version"), 'v' + Global::appVersion());
    EXPECT_THAT(app.takeToasts(), ElementsAre(ChannelUtil::channelId + ", " + ChannelUtil::channelName));
}

TEST(UserPage, EachFigureOfTheSeriesSpeaksItsOwnIntroduction)
{
    // What each voice says, as the lessons write it down; spaces there only divide words for the speech.
    const auto prompts = tools::speech::readPrompts("content/sounds/prompts.txt");
    const auto spoken = [&](const QStringList& sounds) {
        std::vector<std::string> said;
        // std::string is what lets HasSubstr search the text and print it on a failure.
        for (const QString& sound : sounds)
            said.push_back(prompts.value(sound).text.remove(' ').toStdString());
        return said;
    };

    AccountRig app;
    app.open<UserPage>(UserPage::SERIES_TAB);
    const std::pair<const char*, QString> pages[] = {{"seriesPage3", "小老虎"}, {"seriesPage4", "熊猫"}};
    for (const auto& [page, figure] : pages) {
        SCOPED_TRACE(figure.toStdString());
        app.tap(page);
        // Drops the sounds of turning the page, so that those counted below come from the taps.
        app.takeSounds();
        // The figure itself and the button beside it, whichever of the two voices' names the page gives them.
        for (const char* part : {"sound_people01", "sound_people02", "sound01", "sound02"}) {
            // Names that the page does not show are passed over; two of the four have to remain.
            if (app.shows(part))
                app.tap(part);
        }
        const auto said = spoken(app.takeSounds());
        // Each() also holds for an empty list, so the number has to be settled first.
        ASSERT_EQ(said.size(), 2);
        EXPECT_THAT(said, Each(HasSubstr(("我是" + figure).toStdString())));
    }
}

TEST(UserPage, EveryPageAndFilmThatItOpensIsOnTheServer)
{
    AccountRig app;
    const QMap<QString, QByteArray> beginnings = {
        {Global::PRIVACY_URL, "<!DOCTYPE html>"},  {Global::LEGAL_URL, "<!DOCTYPE html>"},
        {Global::APP_DOWN_URL, "<!DOCTYPE html>"}, {Global::PRODOUCTS_URL, "<!DOCTYPE html>"},
        {Global::LM_VIDEO1_URL, "DRMV"},           {Global::LM_VIDEO2_MP4_URL, ""},
        {Global::LM_VIDEO3_MP4_URL, ""},
    };
    QMap<QString, QByteArray> bodies;
    for (const QString& url : beginnings.keys()) {
        // The answers arrive during the wait below, after the loop has moved on, so the address is
        // captured by value and the shared map by reference. A failed fetch is entered as
        // "nothing", which is neither a page nor a film: its bytes from 4 on are "ing".
        Http::get().fetch(url, app.owner().owned([&bodies, url](const std::optional<QByteArray>& body) {
            bodies[url] = body.value_or("nothing");
        }));
    }
    app.wait(2s);
    for (const auto& [url, beginning] : beginnings.asKeyValueRange()) {
        EXPECT_TRUE(bodies[url].startsWith(beginning)) << url.toStdString();
        if (url.endsWith(".mp4")) {
            // An MP4 file starts with the four-byte size of its first box, so the type "ftyp" is
            // found at byte 4.
            EXPECT_EQ(bodies[url].mid(4, 4), "ftyp") << url.toStdString();
        }
    }
}
