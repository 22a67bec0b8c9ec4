/*
 * Runs the user centre: lets the user in, loads the movie and switches between its four tabs. The
 * account tab and the two introduction tabs are handled by helper objects that exist once the
 * movie has loaded, while the report is filled in here. A tap goes first to the buttons that work
 * on every tab and then to the current tab's helper. On leaving, the page puts back the main
 * scene, releases the movies and tells its listeners whether anything was changed.
 */
#include "app/user/UserPage.h"

#include "app/user/AccountTab.h"
#include "app/user/IntroTabs.h"
#include "app/user/StudyReport.h"
#include "platform/device/Device.h"
#include "ui/Global.h"
#include "ui/dialog/ParentalControlDlg.h"
#include "ui/dialog/account/FeedBackDlg.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr const char* MOVIE = "data/swf_ui/user_pc";
constexpr int NOT_CHOSEN = 1;
constexpr int CHOSEN = 2;
constexpr double GAP_AFTER_BAR = 8;

const QStringList TAB_CLIPS{"user1", "user2", "user3", "user4"};

} // namespace

// A number outside the tabs opens the nearest one, the first or the last.
UserPage::UserPage(int frame) : _firstTab(std::clamp<int>(frame, ACCOUNT_TAB, BRAND_TAB)) {}

// Defined here, where the helpers are complete types, as deleting them through their owning
// pointers requires.
UserPage::~UserPage() = default;

void UserPage::load()
{
    BaseScene::load();
    AppRuningInfo::countOpening(AppRuningInfo::USER_CENTER_COUNT);
    // Everything after this uses the account unchecked, so without one the page ends before its
    // movie is loaded.
    if (!Global::__userInfo)
        endScene();
    else if (Global::isWindows())
        loadSwf(MOVIE);
    else
        askAtGate();
}

void UserPage::askAtGate()
{
    const auto gate = make<ParentalControlDlg>(ParentalControlDlg::PARENTAL_GATE);
    listen(*gate, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        if (e.info<bool>())
            loadSwf(MOVIE);
        else
            endScene();
    });
    gate->popUpScene(this);
}

void UserPage::completeHandler()
{
    BaseScene::completeHandler();
    showBtn(false, false, true);
    // Both helpers must exist before switchTo, which stops the movies and sets up the first tab.
    _account = std::make_unique<AccountTab>(*this);
    _intro = std::make_unique<IntroTabs>(*this);
    switchTo(_firstTab);

    listen(*_rootMC->child("userBar"), Pointer::Click, [this](const PointerEvent& e) {
        // "user3" has index 2 and leads to the third tab. A tap on the bar beside its buttons
        // gives -1, which is raised to 0, the account tab.
        switchTo(ACCOUNT_TAB + std::max(0, static_cast<int>(TAB_CLIPS.indexOf(e.targetName()))));
        SoundPlayer::playEffect("select");
    });
    listen(*_rootMC, Pointer::Click, [this](const PointerEvent& e) { clicked(e); });
    // Remembered so that unload puts the main scene back only if it was taken away here.
    _hasDetachedMainScene = removeMainScene();
}

void UserPage::unload()
{
    AppRuningInfo::countSeconds(AppRuningInfo::USER_CENTER_TIME);
    if (_hasDetachedMainScene)
        addMainScene();
    // A movie that is still playing gives the music back itself, where it took it away.
    const bool wasMoviePlaying = _intro && _intro->isPlaying();
    // Missing when the page ends before its movie has loaded, for example on a refusal at the
    // gate. Whether a movie is playing has to be asked before this, as releasing ends it.
    if (_intro)
        _intro->releaseMovies();
    SoundPlayer::stopSound();
    dispatch(CustomEvent::EXIT_SCENE, {._info = _bupdate});
    if (AppRoot::_activity && !wasMoviePlaying)
        BgSoundPlayer::replay();
}

void UserPage::pause()
{
    BaseScene::pause();
    if (_intro)
        _intro->stopMovies();
}

void UserPage::resume()
{
    BaseScene::resume();
    // Showing the same page again restarts its movie, if it has one. The other two tabs have
    // nothing to restart.
    if (_tab == SERIES_TAB)
        _intro->showSeriesPage(_intro->pageNumber());
    else if (_tab == BRAND_TAB)
        _intro->showBrandPage(_intro->pageNumber());
}

void UserPage::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (e.released(Key::Back))
        endScene();
}

void UserPage::backBtnClick()
{
    endScene();
    SoundPlayer::playEffect("select"); // Afterwards, because releasing the movies silences everything.
}

void UserPage::switchTo(int tab)
{
    _intro->stopMovies();
    SoundPlayer::stopSound();

    const auto bar = _rootMC->child("userBar");
    for (const QString& name : TAB_CLIPS)
        setMovieClipFrame(bar, name, NOT_CHOSEN);
    const auto chosen = bar->child<Clip>(TAB_CLIPS[tab - ACCOUNT_TAB]);
    chosen->stopAt(CHOSEN);
    // Adding it again lifts the chosen button above its neighbours.
    bar->addChild(chosen);

    // The movie must be on the tab's frame before setUp, which looks up the clips that lie there.
    _rootMC->stopAt(tab);
    // A tap on the tab already shown does not set it up a second time, so its listeners are not
    // doubled and the report keeps its figures.
    if (std::exchange(_tab, tab) != tab)
        setUp(tab);
}

void UserPage::setUp(int tab)
{
    if (tab == ACCOUNT_TAB)
        _account->setUp();
    else if (tab == REPORT_TAB)
        showReport();
    else if (tab == SERIES_TAB)
        _intro->showSeriesPage(1);
    else
        _intro->showBrandPage(1);
}

void UserPage::showReport()
{
    const StudyReport report{.studiedCards = static_cast<int>(CardInfo::getStudyCard().size()),
                             .totalCards = CardInfo::total(),
                             .onlineMinutes = Global::__userInfo->_onlinetime,
                             .studyDays = Global::__userInfo->_daytotal};
    const auto bar = _rootMC->child("progressReport");
    // Measured before the bar is scaled; afterwards the width would already include the progress.
    const double barWidth = bar->width() * report.progress();
    bar->setScaleX(report.progress());

    const auto studied = _rootMC->child<TextField>("cur_txt");
    const auto total = _rootMC->child<TextField>("total_txt");
    studied->setText(QString::number(report.studiedCards));
    // The number stands just behind the filled part: with 50 of 200 cards and a bar 400 wide, it
    // moves by 100 + 8. It stops at the total's position.
    studied->setX(std::min(studied->x() + barWidth + GAP_AFTER_BAR, total->x()));
    total->setText(QString::number(report.totalCards));

    setTextFieldText(_rootMC, "hourReport", report.onlineTime());
    // Drawn anew each time the tab is set up. With 25 cards and 10 days, level 4 and badge 2 give
    // a base of 40, plus a draw below 10.
    setTextFieldText(_rootMC, "perReport", QString::number(report.drawEncouragement()) + '%');
    // Level and badge count from 1, so they serve directly as frame numbers.
    setMovieClipFrame(_rootMC, "classReport", report.level());
    setMovieClipFrame(_rootMC, "badgeReport", report.badge());
}

void UserPage::clicked(const PointerEvent& e)
{
    const QString& name = e.targetName();
    // These names are tested before the tab is, so such a button works wherever it lies.
    if (name == "feedback_mc")
        openFeedback(true);
    else if (name == "yszc_btn")
        Device::openWebAddress(Global::PRIVACY_URL);
    else if (name == "futk_btn")
        Device::openWebAddress(Global::LEGAL_URL);
    else if (name == "goto_app")
        Device::openWebAddress(Global::APP_DOWN_URL);
    else if (name == "products_btn")
        Device::openWebAddress(Global::PRODOUCTS_URL);
    else if (_tab == ACCOUNT_TAB)
        _account->clicked(name);
    else
        _intro->clicked(name);
}

void UserPage::openAccountDialog(const Ref<BaseScene>& dialog)
{
    listen(*dialog, CustomEvent::EXIT_SCENE, [this] {
        // The dialog may close over another tab, as feedback does, and the account's fields are
        // not on that frame.
        if (_tab == ACCOUNT_TAB)
            _account->showAccount();
        // Any exit counts as a change, even if nothing was edited.
        markChanged();
    });
    dialog->popUpScene(this);
}

void UserPage::openFeedback(bool startsTyping)
{
    const auto dialog = make<FeedBackDlg>();
    dialog->_broadflg = startsTyping;
    openAccountDialog(dialog);
}
