/*
 * Shows the current course as pages of cards and opens the page of the chosen one. `_pager` keeps
 * page and selection, and `_cells` draws them. Keys, taps, swipes and the slider first change
 * `_pager` or `_menuType`, which says whether the cards or a button of the top bar has the focus,
 * and then redraw. `_bSwipeEnable` is off while a card page or a notice is open, and holds back
 * both swipes and the idle prompt. `_cells` is made in initMC(), so nothing may draw before that.
 */
#include "app/study/StudyScene.h"

#include "app/study/CardPage.h"
#include "platform/display/Stage.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr int COURSE_BUTTON_Y = 10;
constexpr int CARDS_A_DAY = 3;
constexpr int PRAISE_EVERY = 7;
constexpr int IDLE_SECONDS = 15;

const UserInfo& account()
{
    return *Global::__userInfo;
}

GridCells::Look lookOf(int cardId, int lastOpenCard)
{
    if (cardId > lastOpenCard)
        return GridCells::Look::Locked;
    return RecordInfo::getInstance().cardIsStudyed(cardId) ? GridCells::Look::Studied : GridCells::Look::New;
}

} // namespace

void StudyScene::load()
{
    BaseScene::load();
    AppRuningInfo::countOpening(AppRuningInfo::XYX_1_COUNT);
    prepareCourse();
}

void StudyScene::unload()
{
    BaseScene::unload();
    addMainScene();
    AppRuningInfo::countSeconds(AppRuningInfo::XYX_1_TIME);
    // showStartPage() reads this back, so the grid opens again where it was left.
    if (isShown())
        Global::setValue("pageId", _pager.page());
}

void StudyScene::init()
{
    if (readDeck())
        loadSwf("data/swf_ui/main");
}

/// Ends the grid when there are no cards.
bool StudyScene::readDeck()
{
    _total = CardInfo::total();
    // The pager needs at least one card, so an empty course must not reach open().
    if (_total == 0) {
        endScene();
        return false;
    }
    // Cards up to this id are open; the later ones are drawn as locked.
    _lockId = CardInfo::getOpenCards();
    _pager.open(_total);
    return true;
}

void StudyScene::completeHandler()
{
    BaseScene::completeHandler();
    // Makes the cells that update() draws into. The start page has to be chosen before that
    // drawing too.
    initMC();
    showStartPage();
    if (!account().isPaced())
        Global::alert("当前为自由模式");
    updateTitle();
    update(true);

    onPointer(Pointer::Click, [this](const PointerEvent& e) { clickHandle(e); });
    onPointer(Pointer::Swipe, [this](const PointerEvent& e) { onSwipe(e); });
    SoundPlayer::playEffect("great");
    Utils::playZhuang(*this, owned([] { removeMainScene(); }));
    startTishi();
    if (Global::firstTime("studyGuideShow"))
        make<GuideMcDlg>(GuideMcDlg::Type::CardGrid)->popUpScene(this);
}

void StudyScene::initMC()
{
    _cells.emplace(*_rootMC);
    showBtn(true, false);
    _courseBtn = makeSymbol("CourseIcon");
    _courseBtn->setName("_courseBtn");
    _courseBtn->setPosition(_width - _courseBtn->width(), COURSE_BUTTON_Y);
    // Beneath the cards, so that the badge of the card below it stays whole when its ring shows.
    _rootMC->insertChild(_courseBtn, _rootMC->indexOf(*_rootMC->child("card_1_1")));

    const auto knob = _rootMC->child("bar");
    // The listeners are on the track alone, so the knob must not take the pointer itself.
    knob->setPointerMode(PointerMode::Ignored);
    _barStartPos = knob->x();
    Node& track = *_rootMC->child("bar_bg");
    // A drag along the track would otherwise count as a swipe as well, and turn the page a second
    // time.
    listen(track, Pointer::Down, [] { Stage::get().pointer().forbidSwipe(); });
    for (const auto type : {Pointer::Move, Pointer::Click})
        listen(track, type, [this](const PointerEvent& e) { moveBar(e); });
}

void StudyScene::showStartPage()
{
    if (const QVariant stored = Global::getValue("pageId"); stored.isValid())
        _pager.showPage(stored.toInt());
    else
        _pager.showPageOfCard(account().lockid());
}

void StudyScene::updateTitle()
{
    if (const auto course = RecordInfo::getInstance().getCurCourse())
        setTextFieldText(_rootMC, "courseTitle",
                         QString("%1-%2字").arg(course->fullTitle(), QString::number(course->hzcnt)));
}

void StudyScene::update(bool bShowTs)
{
    if (!isShown())
        return;
    updatePage();
    updateCard();
    updateFocus();
    if (bShowTs)
        showDayLockDlg();
}

void StudyScene::updatePage()
{
    // Frames count from 1, so a digit lies one frame further on: page 12 sets frame 2 for the tens
    // and frame 3 for the units. From page 100 on, only the last two digits show.
    setMovieClipFrame(_rootMC, "page_s", _pager.page() / 10 % 10 + 1);
    setMovieClipFrame(_rootMC, "page_g", _pager.page() % 10 + 1);
    const auto knob = _rootMC->child("bar");
    // The travel leaves out the knob's own width, because its position is that of its left edge.
    knob->setX(_barStartPos + _pager.knobOffset(static_cast<int>(_rootMC->child("bar_bg")->width() - knob->width())));
}

void StudyScene::updateCard()
{
    for (int place = 0; place < DeckPager::CARD_MAX; ++place) {
        if (const auto cardId = _pager.cardAt(place))
            _cells->show(place, *cardId, lookOf(*cardId, _lockId));
        else
            _cells->hide(place);
    }
}

void StudyScene::updateFocus()
{
    if (_menuType == Area::Cards)
        _cells->surround(_pager.selection(), *_focusRing);
    else
        _focusRing->surround(_menuType == Area::HomeButton ? *_homeBtn : *_courseBtn);
}

void StudyScene::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    // Acts on release, so one press makes one move. Back works even before the grid is shown; the
    // other keys need its cells.
    if (!e.isUp())
        return;
    SoundPlayer::playEffect("select");
    if (e.keyCode == Key::Back)
        endScene();
    else if (isShown() && _menuType == Area::Cards)
        cardsKey(e.keyCode);
    else if (isShown())
        topBarKey(e.keyCode);
}

void StudyScene::cardsKey(Key key)
{
    if (key == Key::Left)
        _pager.selectLeft();
    else if (key == Key::Right)
        _pager.selectRight();
    else if (key == Key::Down)
        _pager.selectDown();
    else if (key == Key::Up && !_pager.selectUp())
        _menuType = Area::HomeButton;
    // A sideways move may have turned the page, so everything is redrawn, not just the ring.
    update();
    if (key == Key::Enter)
        actOnSelection(Means::Key);
}

void StudyScene::topBarKey(Key key)
{
    if (key == Key::Left)
        _menuType = Area::HomeButton;
    else if (key == Key::Right)
        _menuType = Area::CourseButton;
    else if (key == Key::Down)
        _menuType = Area::Cards;
    updateFocus();
    if (key == Key::Enter && _menuType == Area::HomeButton)
        endScene();
    else if (key == Key::Enter)
        chooseCourse();
}

void StudyScene::clickHandle(const PointerEvent& e)
{
    resetTishi();
    if (const auto place = _cells->placeOf(e.target)) {
        // A tap takes the focus from the top bar too, so that the keys go on from the tapped card.
        _menuType = Area::Cards;
        _pager.select(*place);
        updateFocus();
        actOnSelection(Means::Tap);
    } else if (e.target == _courseBtn.get()) {
        chooseCourse();
    } else if (e.target == _homeBtn.get()) {
        endScene();
    }
}

void StudyScene::onSwipe(const PointerEvent& e)
{
    if (!_bSwipeEnable)
        return;
    resetTishi();
    // A swipe to the left goes forward. The selection keeps its place unless the deck goes round,
    // and may thus stand on an empty place of the last page.
    if (e.offset.x() < 0)
        _pager.nextPage();
    else if (e.offset.x() > 0)
        _pager.previousPage();
    update();
}

void StudyScene::moveBar(const PointerEvent& e)
{
    const auto track = _rootMC->child("bar_bg");
    const int shown = _pager.page();
    // The pager counts from the track's left edge, so the stage position is converted first.
    _pager.moveBar(static_cast<int>(track->fromStage(e.position).x()), static_cast<int>(track->width()));
    // Most small moves stay within one page, and need no redraw.
    if (_pager.page() != shown)
        update();
}

void StudyScene::actOnSelection(Means means)
{
    const int cardId = _cells->cardAt(_pager.selection());
    // The selection may rest on an empty place, where there is nothing to open.
    if (cardId == 0)
        return;
    if (cardId <= _lockId) {
        openCard(cardId);
    } else if (cardId <= _lockId + CARDS_A_DAY && (means == Means::Tap || CardInfo::getNewCards() == 0)) {
        showNotice("这是明天要学习的内容哦！");
        SoundPlayer::playTone("S-022");
    } else {
        showNotice("你还没有学到这里哦！");
        SoundPlayer::playTone("S-023-a");
    }
}

void StudyScene::openCard(int cardId)
{
    // Set before the page is made, so that the chosen id is in place from the page's start.
    Global::__curCardId = cardId;
    SoundPlayer::stopTishi();
    _bSwipeEnable = false;
    const auto page = make<CardPage>();
    listen(*page, CustomEvent::EXIT_SCENE, [this] { exitCardPage(); });
    page->startScene();
}

void StudyScene::exitCardPage()
{
    // Must come before showNotice(), which turns swiping off again for as long as its notice is
    // open.
    _bSwipeEnable = true;
    // The card may have been studied meanwhile, and then loses its "new" badge.
    updateCard();
    // The exchange sets the flag on the first return with no new card left, so this notice cannot
    // come again while the flag stays set. It is reached only if the count of new cards is 0.
    if (CardInfo::getNewCards() == 0 && !std::exchange(_bFirstShow, true) && _lockId == _total) {
        showNotice("哇，这个课程你全都学完了，太棒了！");
        // Otherwise the day's count decides: 7 or 14 cards earn praise, but 0 has to be ruled out,
        // as 0 % 7 is 0 too.
        SoundPlayer::playTone("xyx011");
    } else if (const auto today = CardInfo::getDayStudyCard().size(); today > 0 && today % PRAISE_EVERY == 0) {
        SoundPlayer::playToneRand({"xyx07", "xyx08", "xyx09"});
    }
}

void StudyScene::showDayLockDlg()
{
    // Without a daily pace the count is taken as 0, so no notice appears.
    if (const int newCount = account().isPaced() ? CardInfo::getNewCards() : 0; newCount > 0) {
        showNotice(QString("有%1张新的卡片喽，快去学习吧！").arg(newCount));
        SoundPlayer::playEffect("great");
    }
}

void StudyScene::showNotice(const QString& text)
{
    _bSwipeEnable = false;
    const auto notice = make<CommTsDlg>(text);
    listen(*notice, CustomEvent::EXIT_SCENE, [this] { _bSwipeEnable = true; });
    notice->popUpScene(this);
}

void StudyScene::tishiHandler(int count)
{
    if (!_bSwipeEnable) {
        // The idle count starts afresh while something lies over the grid, so the prompt does not
        // sound the moment it closes.
        resetTishi();
    } else if (count == IDLE_SECONDS) {
        // Stopped first, so that the prompt is not repeated while the grid stays idle.
        stopTishi();
        SoundPlayer::playToneRand({"xyx03", "xyx04"});
    }
}
