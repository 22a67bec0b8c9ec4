// Every button that the main screens show, tapped once each on a fresh run, and where the tap leads.

#include "app/finder/FindfontPage.h"
#include "app/finder/MsgHanzi.h"
#include "app/games/GlassPageTV.h"
#include "app/games/GuessPageTV.h"
#include "app/games/MsgWang.h"
#include "app/games/ShakePageTV.h"
#include "app/games/WipePageTV.h"
#include "app/home/CalendarDialog.h"
#include "app/home/MenuPopup.h"
#include "app/home/MsgLian.h"
#include "app/home/MsgXue.h"
#include "app/match/BiyibiNearPK.h"
#include "app/match/BiyibiScene.h"
#include "app/match/MsgByb.h"
#include "app/study/CardPage.h"
#include "app/study/PracticeScene.h"
#include "app/study/StudyScene.h"
#include "app/user/NewsContent.h"
#include "app/user/NewsListPage.h"
#include "app/user/UserPage.h"
#include "app/video/HanZiStrokesPage.h"
#include "app/video/VideoTV.h"
#include "support/AppRig.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/dialog/CourseSelectDialog.h"
#include "ui/dialog/FontStory.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/LujingSetDlg.h"
#include "ui/dialog/account/BirthdaySetDlg.h"
#include "ui/dialog/account/EmailSetDlg.h"
#include "ui/dialog/account/FeedBackDlg.h"
#include "ui/dialog/account/ForgetPasswdDlg.h"
#include "ui/dialog/account/HeadSetDlg.h"
#include "ui/dialog/account/LogoutDlg.h"
#include "ui/dialog/account/NicknameSetDlg.h"
#include "ui/dialog/account/PasswdSetDlg.h"
#include "ui/dialog/account/PhoneSetDlg.h"
#include "ui/dialog/account/SignInDlg.h"
#include "ui/dialog/account/UserSetDlg.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <array>

using Item = MenuCarousel::Item;

namespace {

/// A button, and what shows that its tap has led where it should.
struct Button {
    // Path of names as the tap takes it, like "font1/pyBtn1". The same string is compared with the
    // paths that collectButtons gathers, so it has to consist of whole names joined by slashes.
    QString name;
    // Goes only into the failure message, after "should lead to", so it has to read on from there.
    const char* leadsTo;
    // Asked again and again for up to ten seconds after the tap, so it may be false at first. It
    // should test something that the tap changes. Where the state is the same before and after, as
    // with "user1" on the account tab, it shows merely that the tap did no harm.
    std::function<bool(AppRig&)> hasArrived;
};

/// A screen, the way there from a fresh start, and every button that it shows.
struct Screen {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    // Runs on a new AppRig once for the check of the shown buttons and once more for each entry in
    // buttons. It must return with the screen as the newest scene and ready for a tap, because
    // nothing waits between it and the tap.
    std::function<void(AppRig&)> open;
    std::vector<Button> buttons;
    /// Buttons whose play is a journey of its own elsewhere, or which open the system's browser.
    QStringList playedElsewhere;
    /// The system of the device, as the option --system.
    QString system = {};

    // GoogleTest finds this by the type of its argument and prints the name where a test's
    // parameter is shown, instead of the raw bytes of the struct.
    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

// Has the signature of Button::hasArrived, so that opened<CardPage> can stand in a table row
// without a lambda around it.
template <class Scene>
bool opened(AppRig& app)
{
    return app.isOpen<Scene>();
}

// Is also true of a scene that never opened. Where the way back has to end on a certain screen,
// the rows join it with opened<> of that screen.
template <class Scene>
bool closed(AppRig& app)
{
    return !app.isOpen<Scene>();
}

/// Taps away the picture guides that a screen opens with.
void passGuides(AppRig& app)
{
    // A guide may come a little after its screen, so the loop must not look for it at once. On a
    // screen without guides these three seconds are the whole cost.
    app.wait(3s);
    // Stops at the first look that finds no guide, and after three taps at the latest, so a guide
    // that will not close cannot hang the test. It then stays on top, and its buttons are the ones
    // that shownButtons collects.
    for (int guide = 0; guide < 3 && app.isOpen<GuideMcDlg>(); ++guide) {
        app.tap(QPointF(640, 660));
        app.wait(2s);
    }
}

// Returns the way instead of going it, since the table is built before an app exists. The item and
// the button are captured by value because the closure outlives this call. Without a button the
// way ends in the item's menu: fromMenu(Item::Learn) stops at the learn menu, and
// fromMenu(Item::Learn, "btn2") goes on into the finder.
std::function<void(AppRig&)> fromMenu(Item item, const QString& button = {})
{
    return [item, button](AppRig& app) {
        app.launchToMainMenu();
        button.isEmpty() ? app.openMenu(item) : app.openMenu(item, button);
        passGuides(app);
    };
}

// The same for a button that stands on the main menu itself, such as "msg_btn", where no item has
// to be opened first.
std::function<void(AppRig&)> fromMenuBar(const QString& button)
{
    return [button](AppRig& app) {
        app.launchToMainMenu();
        app.tap(button);
        passGuides(app);
    };
}

/// A game's page, once its opening has ended and its first hint, whose dim layer takes the next tap, is gone.
std::function<void(AppRig&)> game(const char* button)
{
    // Captures the bare pointer, which is enough for the string literals that the table passes. A
    // pointer into a temporary string would dangle by the time the way is run.
    return [button](AppRig& app) {
        fromMenu(Item::Play, button)(app);
        // Both halves are needed. With "Zhuang" gone the hint may still be on its way, and a tap
        // on "tishi" would then have nothing to hit.
        app.waitUntil([&] { return !app.shows("Zhuang") && app.shows("tishi"); });
        app.tap("tishi");
        // Without this wait the dim layer could still take the tap that the test is about, and the
        // button would seem dead.
        app.waitUntil([&] { return !app.shows("tishi"); });
    };
}

bool toasted(AppRig& app, const QString& text)
{
    // Compares whole messages, so a toast that merely contains the text does not count. It looks
    // at the journal without emptying it and can therefore be asked repeatedly.
    return app.journal().entries("toast").contains(text);
}

/// A sound, named by the end of its path like "effect/select", or "bytes" for one played from memory.
bool played(AppRig& app, const QString& sound)
{
    // The slash in front makes the match begin at a whole name: "effect/select" is found in a path
    // that ends in "/effect/select.mp3", but not in one that ends in "/myeffect/select.mp3". The
    // plain comparison is for "bytes", which has no path.
    return std::ranges::any_of(app.journal().entries("sound"), [&](const QString& entry) {
        return entry == sound || entry.endsWith('/' + sound + ".mp3");
    });
}

/// The cards of the first page: the first day's six open their card page, the others say when they come.
std::vector<Button> cardButtons()
{
    constexpr int FIRST_DAY = 6;
    // Either message will do for any card after the first six. The test does not check which of
    // them are due tomorrow and which later.
    const auto toldWhen = [](AppRig& app) {
        const QStringList texts = app.texts();
        return texts.contains("这是明天要学习的内容哦！") || texts.contains("你还没有学到这里哦！");
    };
    std::vector<Button> buttons;
    for (int place = 0; place < 15; ++place) {
        // Turns the place into row and column, five to a row and both counted from 1. Place 5
        // gives 5 / 5 + 1 = 2 and 5 % 5 + 1 = 1, so "card_2_1" is the last of the first day's six.
        // Place 14 gives "card_3_5".
        const QString name = QString("card_%1_%2").arg(place / 5 + 1).arg(place % 5 + 1);
        if (place < FIRST_DAY)
            buttons.push_back({name, "its card", opened<CardPage>});
        else
            buttons.push_back({name, "a word of when it comes", toldWhen});
    }
    buttons.push_back({"_courseBtn", "the courses", opened<CourseSelectDialog>});
    // Both conditions are asked because the card screen closing would not show by itself that the
    // learn menu has come back.
    buttons.push_back(
        {"_homeBtn", "the learn menu", [](AppRig& app) { return closed<StudyScene>(app) && opened<MsgXue>(app); }});
    return buttons;
}

// The tab that the user centre opens on, which is why userCentre taps no tab button for it.
constexpr int ACCOUNT_TAB = 1;

/// The user centre on one of its tabs, on the system that opens it without the parents' gate.
std::function<void(AppRig&)> userCentre(int tab)
{
    // Opens UserPage directly from the main menu instead of tapping "user_head". For tab 3 it then
    // taps "user3", and the guides are passed last because a tab may bring its own.
    return [tab](AppRig& app) {
        app.launchToMainMenu();
        app.open<UserPage>();
        // The tab buttons can be tapped only once the bar is there.
        app.waitUntil([&] { return app.shows("userBar"); });
        if (tab != ACCOUNT_TAB)
            app.tap("user" + QString::number(tab));
        passGuides(app);
    };
}

// A tab's button stands on frame 2 while its tab is selected, so the button itself tells where the
// centre is. A missing button is not provided for, as the result of find is used at once.
std::function<bool(AppRig&)> onTab(int tab)
{
    return [tab](AppRig& app) { return app.find<Clip>("user" + QString::number(tab))->currentFrame() == 2; };
}

/// A tab's own buttons, then the tabs and the way back, which every tab of the user centre shows.
std::vector<Button> withCentreTabs(std::vector<Button> buttons)
{
    // They go behind the tab's own buttons. Order has no effect on the outcome, since each button
    // gets a run of its own.
    buttons.insert(buttons.end(), {{"user1", "the account tab", onTab(ACCOUNT_TAB)},
                                   {"user2", "the study report", onTab(2)},
                                   {"user3", "the series", onTab(3)},
                                   {"user4", "the brand", onTab(4)},
                                   {"_backBtn", "the main menu", closed<UserPage>}});
    return buttons;
}

// The picture book is a single clip with one frame to a page, so the frame number is the page
// number.
std::function<bool(AppRig&)> onPage(const QString& pages, int page)
{
    return [pages, page](AppRig& app) { return app.find<Clip>(pages)->currentFrame() == page; };
}

/// The buttons that turn the pages of a tab's picture book, each to its own page, the first one last.
std::vector<Button> pageButtons(const QString& button, const QString& pages)
{
    // Button keeps only the pointers. They stay valid after this function returns because they
    // point to string literals, not into the array.
    constexpr std::array<const char*, 6> PAGES{"the first page",  "the second page", "the third page",
                                               "the fourth page", "the fifth page",  "the sixth page"};
    std::vector<Button> buttons;
    // Page numbers count from 1 and the array from 0. For "seriesPage" and "fontIntro", page 2
    // gives the button "seriesPage2", the words "the second page" from PAGES[1], and the check
    // that "fontIntro" stands on frame 2.
    for (const int page : {2, 3, 4, 5, 6, 1})
        buttons.push_back({button + QString::number(page), PAGES[page - 1], onPage(pages, page)});
    return buttons;
}

// Reads the mode from the user's data and not from the screen, hence the unnamed rig. The buttons
// count from 1 and the modes from 0, so "studyTime3" expects mode 2.
std::function<bool(AppRig&)> studyTime(int mode)
{
    return [mode](AppRig&) { return Global::__userInfo->_studymode == mode; };
}

/// The course list has closed on that course.
std::function<bool(AppRig&)> chosenCourse(int id)
{
    // The id alone would not show that the tap had worked if the course was the current one
    // already. The closed list is what proves it in that case.
    return [id](AppRig& app) {
        return closed<CourseSelectDialog>(app) && RecordInfo::getInstance().getCurCourseId() == id;
    };
}

/// The message list's page counter reads "page/pages".
bool onListPage(AppRig& app, int page)
{
    // The pattern spans the whole text. For page 1 it accepts "1/1" and "1/12", but not "11/12" or
    // a sentence with "1/1" in it.
    return !app.texts().filter(QRegularExpression(QString("^%1/\\d+$").arg(page))).isEmpty();
}

/// The pop-up closes, and the menu is there again.
const auto BACK_TO_MENU = [](AppRig& app) { return !app.isOpen<MenuPopup>() && app.shows("item_mc"); };

// Each row becomes one test. The table is filled before main runs, so the app's state and strings
// such as Global::STR_USERORPASSWD_NULL are read inside lambdas, which run during the test. Read
// directly in a row, a string defined in another source file might not be constructed yet. A
// button added to a screen needs an entry in its row, either in buttons or among those played
// elsewhere, or the row's test fails.
const Screen SCREENS[] = {
    {"StartScreen",
     [](AppRig& app) { app.launchToStartScreen(); },
     {{"start_btn", "a new account's card", opened<ChangeNewUser>}, {"login", "the sign-in", opened<SignInDlg>}}},
    {"MainMenu",
     [](AppRig& app) { app.launchToMainMenu(); },
     {{"item1", "the learn menu", opened<MsgXue>},
      {"bgsound_btn", "music off", [](AppRig&) { return !OnOffUtil::isSoundOn(); }},
      {"msg_btn", "the messages", opened<NewsListPage>},
      {"calendar_btn", "the calendar", opened<CalendarDialog>},
      {"user_head", "the user centre", opened<UserPage>}},
     // Only the item in view opens; the others are reached by moving, as the learn menu shows.
     {"item2", "item3", "item4"}},
    {"LearnMenu",
     fromMenu(Item::Learn),
     {{"btn1", "the cards", opened<StudyScene>},
      {"btn2", "the finder", opened<FindfontPage>},
      {"exit", "the menu", BACK_TO_MENU}}},
    {"CompareMenu",
     fromMenu(Item::Compare),
     {{"btn1", "the card match's lobby",
       [](AppRig& app) { return app.isOpen<BiyibiScene>() && BiyibiScene::isCardMatch(); }},
      {"btn2", "the writing match's lobby",
       [](AppRig& app) { return app.isOpen<BiyibiScene>() && !BiyibiScene::isCardMatch(); }},
      {"exit", "the menu", BACK_TO_MENU}}},
    {"PractiseMenu",
     fromMenu(Item::Practise),
     {{"btn", "the review", opened<PracticeScene>}, {"exit", "the menu", BACK_TO_MENU}}},
    {"PlayMenu",
     fromMenu(Item::Play),
     {{"btn1", "the glass game", opened<GlassPageTV>},
      {"btn2", "the wipe game", opened<WipePageTV>},
      {"btn3", "the guess game", opened<GuessPageTV>},
      {"btn4", "the shake game", opened<ShakePageTV>},
      {"exit", "the menu", BACK_TO_MENU}}},
    {"Finder", fromMenu(Item::Learn, "btn2"), {{"_backBtn", "the learn menu", closed<FindfontPage>}}, {"keyboard"}},
    {"Lobby",
     fromMenu(Item::Compare, "btn1"),
     {{"edit_btn", "the nickname", opened<NicknameSetDlg>},
      {"pk_random_btn", "a random opponent", [](AppRig& app) { return app.texts().join("").contains("匹配"); }},
      {"pk_random", "a random opponent", [](AppRig& app) { return app.texts().join("").contains("匹配"); }},
      {"pk_near_btn", "the players nearby", [](AppRig& app) { return app.texts().join("").contains("位置"); }},
      {"pk_near", "the players nearby", [](AppRig& app) { return app.texts().join("").contains("位置"); }},
      {"_homeBtn", "the compare menu", [](AppRig& app) { return closed<BiyibiScene>(app) && opened<MsgByb>(app); }}}},
    {"Review",
     fromMenu(Item::Practise, "btn"),
     {{"okBtn", "automatic review", [](AppRig& app) { return app.takeToasts().contains("已经进入自动学习模式"); }},
      {"rightBtn", "the next face", [](AppRig& app) { return app.shows("leftBtn"); }},
      {"soundIcon", "the sound off", [](AppRig& app) { return app.find<Clip>("soundIcon")->currentFrame() == 2; }},
      {"_backBtn", "the practise menu",
       [](AppRig& app) { return closed<PracticeScene>(app) && opened<MsgLian>(app); }}}},
    {"GlassGame",
     game("btn1"),
     {{"_backBtn", "the play menu", [](AppRig& app) { return closed<GlassPageTV>(app) && opened<MsgWang>(app); }}},
     {"light", "sizeBtn", "nextBtn"}},
    {"WipeGame",
     game("btn2"),
     {{"_backBtn", "the play menu", [](AppRig& app) { return closed<WipePageTV>(app) && opened<MsgWang>(app); }}},
     {"autoBtn"}},
    {"GuessGame",
     game("btn3"),
     {{"_backBtn", "the play menu", [](AppRig& app) { return closed<GuessPageTV>(app) && opened<MsgWang>(app); }}},
     {"stopBtn"}},
    {"ShakeGame",
     game("btn4"),
     {{"_backBtn", "the play menu", [](AppRig& app) { return closed<ShakePageTV>(app) && opened<MsgWang>(app); }}},
     {"yaoMc", "shakeBtn"}},
    {"Messages",
     fromMenuBar("msg_btn"),
     {{"closeBtn", "the main menu", closed<NewsListPage>},
      {"news01", "a message", opened<NewsContent>},
      {"news02", "a message", opened<NewsContent>},
      {"news03", "a message", opened<NewsContent>},
      {"upPageBtn", "the first page still", [](AppRig& app) { return onListPage(app, 1); }},
      // The server's three messages fill one page, which is the last as well.
      {"downPageBtn", "the last page still", [](AppRig& app) { return onListPage(app, 1); }}}},
    {"Calendar",
     fromMenuBar("calendar_btn"),
     {{"earlier", "the day before",
       [](AppRig& app) { return app.takeRequests().join(' ').contains("getWordsEveryDay"); }},
      {"play", "the day's character video", opened<VideoTV>},
      {"back", "the main menu", closed<CalendarDialog>}}},
    {"SignIn",
     [](AppRig& app) {
         app.launchToStartScreen();
         app.tap("login");
         // The shown buttons are those of the newest scene, so without this wait the start
         // screen's could be collected in place of the dialog's.
         app.waitUntil([&] { return app.isOpen<SignInDlg>(); });
     },
     {{"login_btn", "a word that name and password are missing",
       [](AppRig& app) { return toasted(app, Global::STR_USERORPASSWD_NULL); }},
      {"forget_passwd", "the recovery", opened<ForgetPasswdDlg>},
      {"login_one", "a new account's card",
       [](AppRig& app) { return closed<SignInDlg>(app) && opened<ChangeNewUser>(app); }},
      {"exit", "the start screen", closed<SignInDlg>}}},
    {"AccountCard",
     [](AppRig& app) {
         app.launchToStartScreen();
         app.tap("start_btn");
         app.waitUntil([&] { return app.isOpen<ChangeNewUser>(); });
         app.wait(1s);
     },
     {{"user_change", "the user centre",
       [](AppRig& app) { return closed<ChangeNewUser>(app) && opened<UserPage>(app); }},
      {"back_btn", "the first picture guide",
       [](AppRig& app) { return closed<ChangeNewUser>(app) && opened<GuideMcDlg>(app); }}}},
    {"Cards",
     [](AppRig& app) {
         fromMenu(Item::Learn, "btn1")(app);
         // The card screen comes up behind a question that has to be answered with "ok". Guides
         // can follow the answer, so they are passed a second time.
         app.tap("ok");
         passGuides(app);
     },
     cardButtons()},
    {"Card",
     [](AppRig& app) {
         fromMenu(Item::Learn, "btn1")(app);
         app.tap("ok");
         passGuides(app);
         app.tap("card_1_1");
         passGuides(app);
         // Speech is journaled as "bytes" whoever started it. If the card were still reading
         // itself out, that sound could pass for the one that "font1/pyBtn1" or "juzi" should
         // make.
         app.waitUntil([&] { return !SoundPlayer::isSpeaking(); });
     },
     {{"autoBtn", "automatic study", [](AppRig&) { return Global::cardAutoPlay; }},
      {"font1/pyBtn1", "the first character's sound", [](AppRig& app) { return played(app, "bytes"); }},
      {"font2/pyBtn2", "the second character's sound", [](AppRig& app) { return played(app, "bytes"); }},
      {"font1/ziBtn", "the first character's video", opened<VideoTV>},
      {"font2/ziBtn", "the second character's video", opened<VideoTV>},
      // The card opens with the first picture shown, and the second hidden.
      {"font1/imge", "the first picture hidden",
       [](AppRig& app) { return app.find<Clip>("font1")->currentFrame() == 1; }},
      {"font2/imge", "the second picture shown",
       [](AppRig& app) { return app.find<Clip>("font2")->currentFrame() == 2; }},
      {"juzi", "the sentence read", [](AppRig& app) { return played(app, "bytes"); }},
      {"strokes1", "the first character's strokes", opened<HanZiStrokesPage>},
      {"strokes2", "the second character's strokes", opened<HanZiStrokesPage>},
      {"lm", "the card's story", [](AppRig& app) { return !app.playing().filter("/story/").isEmpty(); }},
      {"_nextBtn", "the next card", [](AppRig&) { return Global::__curCardId == 2; }},
      {"_backBtn", "the cards", [](AppRig& app) { return closed<CardPage>(app) && opened<StudyScene>(app); }}}},
    {"Video",
     [](AppRig& app) {
         app.launchToMainMenu();
         // Two characters are needed for "nextBtn" to have a second video to go to.
         app.open<VideoTV>(QStringList{"虎", "王"});
         passGuides(app);
         // Waits until the button offers to stop, which means that the video runs. The row's first
         // check expects the tap to turn it to "play2", so the tap must not come before that.
         app.waitUntil([&] { return app.find<Clip>("replayBtn")->isAt("stop2"); });
     },
     {{"replayBtn", "the video paused", [](AppRig& app) { return app.find<Clip>("replayBtn")->isAt("play2"); }},
      {"nextBtn", "the second video", [](AppRig& app) { return app.shows("prevBtn"); }},
      {"storyIcon", "the character's story", opened<FontStory>},
      {"xb_btn", "the learning paths", opened<LujingSetDlg>},
      {"exit", "the main menu", closed<VideoTV>}}},
    {"Strokes",
     [](AppRig& app) {
         app.launchToMainMenu();
         // Starts on the first of two characters, so that "prev" meets the beginning and "next"
         // has the second one to show.
         app.open<HanZiStrokesPage>("虎", "虎王");
         passGuides(app);
     },
     {{"prev", "a word that this is the first", [](AppRig& app) { return toasted(app, "已经到顶了"); }},
      {"next", "the second character", [](AppRig& app) { return app.texts().contains("王"); }},
      {"esc", "the main menu", closed<HanZiStrokesPage>}},
     // Demonstrating and tracing have their own tests of the page.
     {"yanshi", "lx"}},
    {"Message",
     [](AppRig& app) {
         fromMenuBar("msg_btn")(app);
         app.tap("news01");
         app.waitUntil([&] { return app.isOpen<NewsContent>(); });
     },
     {{"downNews", "the next message", [](AppRig& app) { return app.shows("upNews"); }},
      {"closeBtn", "the message list",
       [](AppRig& app) { return closed<NewsContent>(app) && opened<NewsListPage>(app); }}}},
    {"Nearby",
     [](AppRig& app) {
         fromMenu(Item::Compare, "btn1")(app);
         app.tap("pk_near");
         app.wait(1s);
         // Answers the question that the tap on "pk_near" brings up. The list of nearby players
         // opens only after that.
         app.tap("ok");
         app.waitUntil([&] { return app.isOpen<BiyibiNearPK>(); });
         app.wait(2s);
     },
     {{"back", "the lobby", [](AppRig& app) { return closed<BiyibiNearPK>(app) && opened<BiyibiScene>(app); }}},
     // Challenging a player nearby is a match journey of its own.
     {"user_mc1", "user_mc2", "user_mc3", "user_mc4", "user_mc5", "user_mc6"}},
    {"Courses",
     [](AppRig& app) {
         fromMenu(Item::Learn, "btn1")(app);
         app.tap("ok");
         passGuides(app);
         app.tap("_courseBtn");
         app.waitUntil([&] { return app.isOpen<CourseSelectDialog>(); });
         app.wait(1s);
     },
     {{"item1", "the first course", chosenCourse(1)},
      {"item2", "the second course", chosenCourse(2)},
      {"item3", "the third course", chosenCourse(3)},
      {"exit", "the cards", [](AppRig& app) { return closed<CourseSelectDialog>(app) && opened<StudyScene>(app); }}}},
    {"CharacterDetail",
     [](AppRig& app) {
         fromMenu(Item::Learn, "btn2")(app);
         // Spells the syllable "shan" in the first tone, key by key. The character can then be
         // picked from the results in "hanziSp".
         for (const char* key : {"keyboard/sh", "keyboard/an", "keyboard/1"})
             app.tap(key);
         app.tap("hanziSp/山");
         app.waitUntil([&] { return app.isOpen<MsgHanzi>(); });
         passGuides(app);
     },
     {{"playCartoon", "the character's video", opened<VideoTV>},
      {"write_mc", "the character's strokes", opened<HanZiStrokesPage>}}},
    {"UserCentre",
     userCentre(ACCOUNT_TAB),
     withCentreTabs({{"_headPhoto", "the head pictures", opened<HeadSetDlg>},
                     {"userName", "the account name", opened<UserSetDlg>},
                     {"userPassword", "the password", opened<PasswdSetDlg>},
                     {"userBirthday", "the birthday", opened<BirthdaySetDlg>},
                     {"userEmail", "the e-mail address", opened<EmailSetDlg>},
                     {"userPhone", "the phone", opened<PhoneSetDlg>},
                     {"userNumBtn", "the log-out question", opened<LogoutDlg>},
                     {"feedback_mc", "the feedback", opened<FeedBackDlg>},
                     {"studyTime1", "no limit to the study time", studyTime(0)},
                     {"studyTime2", "the first limit", studyTime(1)},
                     {"studyTime3", "the second limit", studyTime(2)},
                     {"studyTime4", "the third limit", studyTime(3)},
                     {"studyTime5", "the fourth limit", studyTime(4)},
                     {"mode1", "paced study", [](AppRig&) { return Global::__userInfo->_lockmode == 0; }},
                     {"mode2", "free study", [](AppRig&) { return Global::__userInfo->_lockmode == 1; }},
                     {"guide_btn", "the guides off",
                      [](AppRig& app) { return !OnOffUtil::isGuideOn() && toasted(app, "已关闭引导"); }},
                     {"clrbuf_btn", "the cache cleared",
                      [](AppRig& app) { return app.find<Clip>("clrbuf_btn")->currentFrame() == 2; }}}),
     {"yszc_btn", "futk_btn", "goto_app"},
     "windows"},
    {"UserSeries", userCentre(3), withCentreTabs(pageButtons("seriesPage", "fontIntro")), {}, "windows"},
    {"UserBrand", userCentre(4), withCentreTabs(pageButtons("brandPage", "brandIntro")), {"products_btn"}, "windows"},
};

/// The buttons that the newest screen shows, as paths of names like "mc/btn1".
void collectButtons(const Node& node, const QString& path, QStringList& paths)
{
    // Goes depth first and adds a button before the buttons inside it. The starting node's own
    // name is left out, so paths begin with its children.
    for (const auto& child : node.children()) {
        // Leaves out the whole branch, because a child of a hidden node cannot be seen whatever
        // its own flag says.
        if (!child->isVisible())
            continue;
        const QString childPath = path.isEmpty() ? child->name() : path + '/' + child->name();
        if (child->pointerMode() == PointerMode::Button)
            paths << childPath;
        collectButtons(*child, childPath, paths);
    }
}

QStringList shownButtons()
{
    QStringList paths;
    // Expects at least one listed scene, as back() of an empty list is undefined. Only the last
    // scene counts, so buttons of a screen that lies under a dialog are not reported.
    collectButtons(*BaseScene::listedScenes().back(), {}, paths);
    return paths;
}

struct ButtonsJourney : testing::TestWithParam<Screen> {};

} // namespace

// First compares the buttons on the screen with the row, then taps the row's buttons one by one.
// The comparison works in one direction: a shown button that the row lacks is a failure, while a
// name in the row that is not shown passes it.
TEST_P(ButtonsJourney, EachButtonLeadsWhereItShould)
{
    const Screen& screen = GetParam();
    QStringList expected = screen.playedElsewhere;
    for (const Button& button : screen.buttons)
        expected << button.name;
    {
        // Lives in a block of its own so that it is destroyed before the next rig is built. The
        // app keeps its scenes and user in statics, which two rigs at a time would share.
        AppRig app({.system = screen.system});
        screen.open(app);
        QStringList unknown;
        for (const QString& path : shownButtons()) {
            // The slashes around both sides make whole names match. The known name "keyboard"
            // covers "keyboard/sh" and all other keys under it, while "btn" does not cover "btn1".
            const auto isPartOf = [&](const QString& known) { return ('/' + path + '/').contains('/' + known + '/'); };
            if (!std::ranges::any_of(expected, isPartOf))
                unknown << path;
        }
        EXPECT_EQ(unknown, QStringList()) << "buttons on the screen that this journey does not know";
    }
    for (const Button& button : screen.buttons) {
        // A new app for each button keeps one tap from changing what the next one meets, such as a
        // closed screen or a setting switched off.
        AppRig app({.system = screen.system});
        screen.open(app);
        // Empties what the way here has gathered. Otherwise a toast, request or sound from the
        // opening could be taken for the effect of the tap.
        app.takeToasts();
        app.takeRequests();
        app.takeSounds();
        app.tap(button.name);
        // A wait that runs out throws. Caught here, it counts as a failure of this button, and the
        // loop goes on to the next.
        EXPECT_NO_THROW(app.waitUntil([&] { return button.hasArrived(app); }, 10s))
            << button.name.toStdString() << " should lead to " << button.leadsTo;
    }
}

INSTANTIATE_TEST_SUITE_P(, ButtonsJourney, testing::ValuesIn(SCREENS),
                         [](const auto& info) { return std::string(info.param.name); });
