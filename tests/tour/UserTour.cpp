/*
 * Photographs the account side: signing in, the dialogs of the user page, its tabs, the messages
 * and an advert. The account is filled in before a page opens, so that the page has something to
 * show. Between separate scenes gotoHome clears the way, and dialogs opened from the user page are
 * closed by their own exit button. The advert's picture is drawn by the test and handed to the
 * local server.
 */
#include "app/user/NewsListPage.h"
#include "app/user/UserPage.h"
#include "art/Film.h"
#include "common/Tool.h"
#include "platform/movie/Movie.h"
#include "support/AccountRig.h"
#include "ui/dialog/AdvertShowDlg.h"
#include "ui/dialog/account/NicknameSetDlg.h"
#include "ui/dialog/account/SignInDlg.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"

TEST(UserTour, Dialogs)
{
    AccountRig app;
    app.open<SignInDlg>(true);
    app.type("xiaohu");
    app.fill("password", "secret1");
    app.shoot("user-sign-in");
    app.tap("forget_passwd");
    app.shoot("user-recovery");
    BaseScene::gotoHome();
    app.open<NicknameSetDlg>();
    app.shoot("user-nickname");
    BaseScene::gotoHome();

    app.open<UserPage>();
    // Opens a dialog from the user page, types into it if there is a text, and leaves by its exit
    // button, so the next opener can be tapped again.
    const auto visit = [&](const char* opener, const QString& name, const QString& typed = {}) {
        app.tap(opener);
        app.type(typed);
        // A code is asked for only after something was typed. This is why the phone dialog is
        // visited twice: once empty, and once with a number to show it waiting for the code.
        if (app.shows("getcode_btn") && !typed.isEmpty())
            app.tap("getcode_btn");
        app.shoot("user-" + name);
        app.tap("exit");
    };
    visit("_headPhoto", "head");
    visit("userName", "name", "meimei2021");
    visit("userPassword", "password", "secret2");
    visit("userBirthday", "birthday");
    visit("userEmail", "email", "a.rather.long.address.of.a.parent@example.org");
    visit("userPhone", "phone");
    visit("userPhone", "phone-waiting", "13800138000");
    visit("feedback_mc", "feedback", "孩子很喜欢小老虎，希望能有更多的汉字故事和游戏。");
    visit("userNumBtn", "log-out");
}

TEST(UserTour, Centre)
{
    AccountRig app;
    // Records cards 1 to 23 as studied, so the report has figures to show. This and the account's
    // fields come before the page is opened.
    for (int id = 1; id <= 23; ++id)
        RecordInfo::getInstance().addCardStudyInfo(id, CardInfo::info(id)->hz);
    UserInfo& account = app.account();
    account._birthday = "2021-05-09";
    account._email = "parent@example.org";
    account._phone = "13800138000";
    account._onlinetime = 385;
    account._daytotal = 12;
    Global::setValue("isActivatePhone", "1");

    app.open<UserPage>();
    app.shoot("user-account");
    app.tap("user2");
    app.shoot("user-report");
    // One name serves twice: series and page 3 give the button seriesPage3 and the picture
    // user-series-3.
    for (const auto& [tab, name] : {std::pair{"user3", QString("series")}, {"user4", "brand"}}) {
        app.tap(tab);
        for (int page = 1; page <= 6; ++page) {
            app.tap(name + "Page" + QString::number(page));
            app.wait(4s);
            // The hint may come up over any of these pages. It is photographed and closed first,
            // so that it does not cover the page's own picture.
            if (app.shows("exit")) {
                app.shoot("user-feedback-hint");
                app.tap("exit");
            }
            app.shoot(QString("user-%1-%2").arg(name).arg(page));
        }
    }
}

TEST(UserTour, MessagesAndAdvert)
{
    // The server's own messages, fetched at the log-in.
    AccountRig app;
    app.open<NewsListPage>();
    app.shoot("user-messages");
    app.tap("news02");
    app.wait(2s);
    app.shoot("user-message");
    BaseScene::gotoHome();

    // An advert made of a picture of the brand movie.
    const auto movie = MovieData::decode(tools::readFile(tools::outputPath("www/app/drov/upload/video/lm1")));
    // Ends the test here if the movie could not be decoded, since the lines below dereference it.
    ASSERT_TRUE(movie);
    const auto root = std::make_shared<Movie>(*movie)->createRoot();
    // Frames per second times four is the frame 4 seconds in: frame 100 at a rate of 25.
    root->stopAt(movie->frameRate * 4);
    QImage picture(movie->width, movie->height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the movie need not cover them all, so the ground is
    // painted first.
    picture.fill(Qt::white);
    root->drawInto(picture, {});
    app.server.setBody("advert.png", tools::toPng(picture));
    AdvertInfo advert;
    advert._url = app.server.webRoot() + "/advert.png";
    // Set before the dialog opens, so its request hangs and the loading state can be photographed.
    app.server.setFault("advert.png", LocalServer::Fault::Stall);
    app.open<AdvertShowDlg>(advert);
    app.shoot("user-advert-loading");
    BaseScene::gotoHome();
    app.server.heal();
    // Set again after healing, so the picture is in place for the second opening whether or not
    // heal dropped it.
    app.server.setBody("advert.png", tools::toPng(picture));
    app.open<AdvertShowDlg>(advert);
    app.wait(1s);
    app.shoot("user-advert");
}
