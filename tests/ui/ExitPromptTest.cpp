#include "ui/ExitPrompt.h"

#include "support/AppRig.h"
#include "ui/dialog/ParentalControlDlg.h"
#include "ui/dialog/account/SignInDlg.h"

using testing::ElementsAre;

namespace {

/// A place that quits on a second BACK, and a way in which a toast of its own comes over the warning there.
struct ExitSite {
    const char* name;
    std::function<void(AppRig&)> arrive;
    std::function<void(AppRig&)> toastOver;
    const char* toast;
};

void failToLogIn(AppRig& app)
{
    app.tap("start_btn");
    app.settle();
}

/// As the toast of an answer that comes late would.
void lateToast(AppRig&)
{
    Global::alert(Global::STR_NET_SERVER_ERROR);
}

const ExitSite SITES[] = {
    {"start screen",
     [](AppRig& app) {
         app.launchToStartScreen();
         app.server.setFault("SignUp", LocalServer::Fault::Error);
     },
     failToLogIn, Global::STR_NET_SERVER_ERROR},
    {"main menu", [](AppRig& app) { app.launchToMainMenu(); }, lateToast, Global::STR_NET_SERVER_ERROR},
    {"study-time lock",
     [](AppRig& app) {
         app.launchToStartScreen();
         app.open<ParentalControlDlg>(ParentalControlDlg::STUDY_TIME_LOCK);
     },
     lateToast, Global::STR_NET_SERVER_ERROR},
    {"sign-in dialog",
     [](AppRig& app) {
         app.launchToStartScreen();
         app.open<SignInDlg>(false);
     },
     // Enter on the empty fields says that they are empty.
     [](AppRig& app) { app.press(Qt::Key_Return); }, Global::STR_USERORPASSWD_NULL},
};

} // namespace

TEST(ExitPrompt, OnlyASecondBackWithinTwoSecondsQuitsWhateverToastsComeBetween)
{
    for (const ExitSite& site : SITES) {
        SCOPED_TRACE(site.name);
        AppRig app;
        site.arrive(app);
        app.takeToasts();

        app.press(Qt::Key_Escape);
        site.toastOver(app);
        app.wait(ExitPrompt::WINDOW + 100ms);
        app.press(Qt::Key_Escape);
        if (app.hasQuit()) {
            ADD_FAILURE() << "the first BACK was too long ago";
            continue;
        }
        EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_EXIT_APP, site.toast, Global::STR_EXIT_APP));

        site.toastOver(app);
        app.wait(ExitPrompt::WINDOW - 300ms);
        app.press(Qt::Key_Escape);
        EXPECT_TRUE(app.hasQuit());
    }
}
