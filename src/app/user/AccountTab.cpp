/*
 * Fills the user centre's account tab from the global account and turns taps on its clips into
 * dialogs or changed settings. Clip names drive it: the page passes on the name of the tapped
 * clip, and the name is looked up among the dialogs, the two groups of choices and the single
 * buttons. A setting is stored first, and the frames are then redrawn from the stored value, so
 * the display follows the account. Answers and timers that may arrive after the tab has been left
 * change only frames, through a helper that tolerates missing clips.
 */
#include "app/user/AccountTab.h"

#include "app/user/UserPage.h"
#include "ui/Global.h"
#include "ui/GuideManager.h"
#include "ui/dialog/WaitingDlg.h"
#include "ui/dialog/account/BirthdaySetDlg.h"
#include "ui/dialog/account/EmailSetDlg.h"
#include "ui/dialog/account/HeadSetDlg.h"
#include "ui/dialog/account/LogoutDlg.h"
#include "ui/dialog/account/PasswdSetDlg.h"
#include "ui/dialog/account/PhoneSetDlg.h"
#include "ui/dialog/account/UserSetDlg.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

/// An address or number that the server confirms.
struct AccountTab::Contact {
    // A pointer to the member rather than the text itself, so that a late answer can be compared
    // with what the account holds by then.
    QString UserInfo::*value;
    const char* row;
    const char* mark;
    // The setting that remembers a confirmation on the device, which spares asking the server
    // again.
    const char* settingsKey;
    // The server action to ask, and below it the name of the request variable that carries the
    // value.
    const char* action;
    const char* field;
};

namespace {

/// The two frames of a mark, a choice or a button.
constexpr int PLAIN = 1;
constexpr int MARKED = 2;

/// Time for the waiting dialog to be seen before the deletion holds up the app.
constexpr auto CLEARING_DELAY = 300ms;

const QStringList STUDY_TIME_CLIPS{"studyTime1", "studyTime2", "studyTime3", "studyTime4", "studyTime5"};
const QStringList PACING_CLIPS{"mode1", "mode2"};

template <class Dialog>
Ref<BaseScene> makeDialog()
{
    return make<Dialog>();
}

// Clip name to maker. Plain function pointers of one type, so a dialog is built only when its row
// is tapped.
const QHash<QString, Ref<BaseScene> (*)()> DIALOGS{
    {"_headPhoto", makeDialog<HeadSetDlg>},     {"userName", makeDialog<UserSetDlg>},
    {"userPassword", makeDialog<PasswdSetDlg>}, {"userBirthday", makeDialog<BirthdaySetDlg>},
    {"userEmail", makeDialog<EmailSetDlg>},     {"userPhone", makeDialog<PhoneSetDlg>},
};

UserInfo& account()
{
    return *Global::__userInfo;
}

/// Back in paced mode, the run of cards that the child has studied from the first on stays open.
void keepStudiedCardsOpen()
{
    // Counts the unbroken run from card 1: with cards 1, 2, 3 and 5 studied it stops at 3, and a
    // lock id of 1 rises to 3. The lock id is never lowered, and it stays as it is when every card
    // is studied.
    const int total = CardInfo::total();
    int studied = 0;
    while (studied < total && RecordInfo::getInstance().cardIsStudyed(studied + 1))
        ++studied;
    if (studied < total && studied > account().lockid())
        account().setLockid(studied);
}

} // namespace

void AccountTab::setUp()
{
    // The marks lie on their rows, and a tap on one is meant for the row.
    for (const char* mark : {"email_jh", "phone_jh"})
        _page.movie().child(mark)->setPointerMode(PointerMode::Ignored);

    Clip& logOut = *_page.movie().child<Clip>("userNumBtn");
    logOut.listen(logOut, Pointer::Down, [&logOut] { logOut.stopAt(MARKED); });
    // Out counts as well as Up, or a finger that slides off the button would leave it looking
    // pressed.
    for (const auto type : {Pointer::Up, Pointer::Out})
        logOut.listen(logOut, type, [&logOut] { logOut.stopAt(PLAIN); });

    showGuideSwitch();
    showAccount();
}

void AccountTab::showAccount()
{
    // Unlike showFrame, the lookups here and in showField use the clip unchecked, so the movie
    // must be on this tab's frame. UserPage checks its current tab before it calls this after a
    // dialog.
    _page.movie().child<Clip>("_headPhoto/image_mc")->stopAt(account()._defheadid);
    showField("userName", account()._user);
    // One dot for each character, so the length shows but the text does not.
    showField("userPassword", QString(account()._passwd.size(), u'•'));
    showField("userBirthday", account()._birthday);
    showContact(
        {&UserInfo::_email, "userEmail", "email_jh", AccountRules::EMAIL_ACTIVATED_KEY, "isActivateEmail", "email"});
    showContact(
        {&UserInfo::_phone, "userPhone", "phone_jh", AccountRules::PHONE_ACTIVATED_KEY, "isActivatePhone", "phone"});
    showModes();
}

void AccountTab::showField(const QString& row, const QString& text)
{
    _page.movie().child<TextField>(row + "/txt")->setText(text);
}

void AccountTab::showContact(const Contact& contact)
{
    const QString value = account().*contact.value;
    // An empty value is never marked, whatever the setting holds.
    const bool isActivated = !value.isEmpty() && Global::getValue(contact.settingsKey).toBool();
    showField(contact.row, value);
    showFrame(contact.mark, isActivated ? MARKED : PLAIN);
    // The mark is first drawn from what the device knows. The server is asked only about a value
    // that is present and not yet recorded as confirmed.
    if (value.isEmpty() || isActivated)
        return;

    // The contact is captured by copy, because the caller's temporary is gone by the time the
    // answer comes.
    const auto question = make<PostPHP>(_page.owned([this, contact, value](const PostPHP& request) {
        if (value != account().*contact.value)
            return; // A late answer about the old one says nothing of the new.
        // Only a yes is stored. After any other answer the question is put again the next time the
        // account is shown.
        if (request.isAccepted())
            Global::setValue(contact.settingsKey, "1");
        showFrame(contact.mark, request.isAccepted() ? MARKED : PLAIN);
    }));
    question->_variables[contact.field] = value;
    question->load(contact.action);
}

void AccountTab::showModes()
{
    showChoice(STUDY_TIME_CLIPS, account()._studymode);
    showChoice(PACING_CLIPS, account()._lockmode);
}

void AccountTab::showChoice(const QStringList& clips, int chosen)
{
    // A clip's place in its list is the mode's number: mode 2 marks "studyTime3". A number outside
    // the list leaves every clip plain.
    for (int i = 0; i < clips.size(); ++i)
        showFrame(clips[i], i == chosen ? MARKED : PLAIN);
}

void AccountTab::showGuideSwitch()
{
    // The other way round from the choices: the marked frame stands for guides switched off.
    showFrame("guide_btn", OnOffUtil::isGuideOn() ? PLAIN : MARKED);
}

/// Does nothing while another tab is showing.
void AccountTab::showFrame(const QString& clip, int frame)
{
    BaseUI::setMovieClipFrame(_page.movie().ref(), clip, frame);
}

void AccountTab::clicked(const QString& name)
{
    if (DIALOGS.contains(name) || STUDY_TIME_CLIPS.contains(name) || name == "userNumBtn")
        SoundPlayer::playEffect("select");

    // A name that matches nothing here is ignored, so the page can pass on any tap.
    if (DIALOGS.contains(name))
        _page.openAccountDialog(DIALOGS[name]());
    else if (STUDY_TIME_CLIPS.contains(name))
        chooseStudyTime(static_cast<int>(STUDY_TIME_CLIPS.indexOf(name)));
    else if (PACING_CLIPS.contains(name))
        choosePacing(static_cast<int>(PACING_CLIPS.indexOf(name)));
    else if (name == "userNumBtn")
        confirmLogOut();
    else if (name == "guide_btn")
        toggleGuides();
    else if (name == "clrbuf_btn")
        clearCache();
}

void AccountTab::confirmLogOut()
{
    const auto question = make<LogoutDlg>();
    _page.listen(*question, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        // The dialog's exit carries the answer; without a yes, both the page and the login stay.
        if (!e.info<bool>())
            return;
        _page.endScene();
        // There may be no main scene to tell, and then just the page ends.
        if (BaseScene* const home = BaseScene::mainScene())
            home->dispatch(CustomEvent::LOGOUT_USER);
    });
    question->popUpScene(&_page);
}

void AccountTab::chooseStudyTime(int mode)
{
    account()._studymode = mode;
    // Tapping the mode that is already set also starts the count at 0 again, whereas choosePacing
    // ignores such a tap.
    Global::__studyTime = 0;
    showModes();
    _page.markChanged();
}

void AccountTab::choosePacing(int mode)
{
    // Stores the new mode and compares the old one in a single step; an unchanged mode ends here.
    if (std::exchange(account()._lockmode, mode) == mode)
        return;
    showModes();
    _page.markChanged();
    // Has to follow the store above, since the account is asked about its new mode.
    if (account().isPaced())
        keepStudiedCardsOpen();
}

void AccountTab::toggleGuides()
{
    // The flip comes first, because the button, the guide manager and the message each read the
    // switch afresh.
    OnOffUtil::guideOnOff();
    showGuideSwitch();
    GuideManager::getManager().setOnOff(OnOffUtil::isGuideOn());
    Global::alert(OnOffUtil::isGuideOn() ? "已开启引导" : "已关闭引导");
}

void AccountTab::clearCache()
{
    showFrame("clrbuf_btn", MARKED);
    WaitingDlg::show(_page);
    _page.after(CLEARING_DELAY, [this] {
        const bool isCleared = AppFile::clrCacheFile();
        WaitingDlg::hide();
        Global::alert(isCleared ? "清除缓存成功！" : "清除缓存失败");
        // Does nothing if the tab has been left during the delay.
        showFrame("clrbuf_btn", PLAIN);
    });
}
