/*
 * Leads the learner through a card by touch, by keys or by itself. Touch and keys share one path:
 * a touch makes its control the current item and sends the release of Enter, and keyHandle passes
 * that on to act or to the story. Automatic study is a chain of callbacks: the end of one sound
 * starts the next, the last sound opens the video, and the completed video opens the next card,
 * which begins the chain again. What keeps the chain going is Global::cardAutoPlay, so each link
 * checks it before it goes on.
 */
#include "app/study/CardPage.h"

#include "app/video/HanZiStrokesPage.h"
#include "app/video/VideoTV.h"
#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/TishiDlg.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/CardInfo.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr int AT_REST = 1;
constexpr int PRESSED = 2;
// This button has three states, so its frame 2 means "on", while frame 2 of the other buttons
// means "pressed".
constexpr int AUTO_OFF = 1;
constexpr int AUTO_ON = 2;
constexpr int AUTO_PRESSED = 3;

constexpr double WRITING_BOX_CORNER = 18;
constexpr double PICTURE_CORNER = 40;
constexpr int IDLE_SECONDS = 15;
constexpr int PROMPTED_VIDEOS = 3;

/// Videos watched to their end in this run, outside automatic study.
struct Watched {
    int _startCardCount = 0;
};

/// Where an arrow leads from each control, by their places on the page: the story and automatic-study
/// buttons on the left; a column for each character, with its pinyin above it, its stroke-order button beside
/// it and its picture below; the sentence under both and the next button on the right.
struct Neighbours {
    int left, right, up, down;
};
constexpr int NONE = -1;
// In the order of CardPage::Item.
constexpr std::array<Neighbours, 12> NEIGHBOURS{{
    {NONE, 1, 7, NONE}, // automatic study
    {0, 5, 8, 10},      // character 1
    {5, 6, 9, 11},      // character 2
    {6, NONE, NONE, 4}, // next card
    {0, 3, 10, NONE},   // sentence
    {1, 2, NONE, 10},   // stroke order 1
    {2, 3, NONE, 11},   // stroke order 2
    {NONE, 1, NONE, 0}, // story
    {7, 9, NONE, 1},    // pinyin 1
    {8, 3, NONE, 2},    // pinyin 2
    {0, 11, 1, 4},      // picture 1
    {10, 3, 2, 4},      // picture 2
}};

} // namespace

void CardPage::load()
{
    BaseScene::load();
    // The background music stays paused for as long as the page is loaded; unload starts it again.
    BgSoundPlayer::pause();
    loadSwf("data/swf_ui/card_pc");
}

void CardPage::unload()
{
    BaseScene::unload();
    BgSoundPlayer::replay();
}

void CardPage::completeHandler()
{
    BaseScene::completeHandler();
    showBtn(false, true, true);
    _sheet = add<CardSheet>(*_rootMC);
    const auto part = [this](const char* path) { return _rootMC->child(path); };
    const auto storyButton = _rootMC->child<Clip>("lm");
    _story = storyButton->add<CardStory>(*storyButton);
    // The order must be that of Item: control uses the enum's value as an index, and mouseUp turns
    // an index back into an Item. NEIGHBOURS relies on the same order.
    _controls = {part("autoBtn"),      part("font1/ziBtn"),  part("font2/ziBtn"), _nextBtn,
                 part("juzi"),         part("strokes1"),     part("strokes2"),    part("lm"),
                 part("font1/pyBtn1"), part("font2/pyBtn2"), part("font1/imge"),  part("font2/imge")};

    onPointer(Pointer::Down, [this](const PointerEvent& e) { mouseDown(e); });
    onPointer(Pointer::Up, [this](const PointerEvent& e) { mouseUp(e); });
    onPointer(Pointer::Out, [this](const PointerEvent&) { releaseButtons(); });
    openCard();
}

void CardPage::openCard()
{
    auto card = StudyCard::read(Global::__curCardId);
    // A card that cannot be read ends the page, before anything of it is shown or marked as
    // studied.
    if (!card) {
        endScene();
        return;
    }
    // Stored before initCardInfo, which fills the sheet and starts the first sound from `_card`.
    _card = std::move(*card);
    initCardInfo();
    CardInfo::markStudied(_card.row);
    _story->getCardStory(_card.row);
    startTishi();
    if (Global::firstTime("cardPageGuideShow"))
        make<GuideMcDlg>(GuideMcDlg::Type::CardPage)->popUpScene(this);
}

void CardPage::initCardInfo()
{
    _sheet->show(_card);
    // The flag outlives the card, so a card opened during automatic study goes straight on with
    // it. Otherwise the first character is made current, its picture shown and its sound played.
    if (Global::cardAutoPlay) {
        runAutoStudy();
    } else {
        setItem(Item::Video1);
        _sheet->showPicture(0, true);
        speak(0);
    }
}

void CardPage::gotoNextCard()
{
    SoundPlayer::stopSound();
    // Checked before the id is raised, so the card with the id `lockid` is still shown. With
    // lockid 20, card 19 leads to card 20, and card 20 ends the page.
    if (const UserInfo& account = *Global::__userInfo; account.isPaced() && Global::__curCardId >= account.lockid()) {
        endScene();
    } else if (++Global::__curCardId <= CardInfo::total()) {
        openCard();
    } else {
        const auto farewell = make<TishiDlg>(CardInfo::getNewCards() > 0 ? "前面还有新卡片没有学习哦，去学习吧！"
                                                                         : "恭喜你，所有卡片全部学完，去复习吧！");
        listen(*farewell, CustomEvent::EXIT_SCENE, [this] { endScene(); });
        farewell->startScene();
    }
}

void CardPage::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    // The sheet is made in completeHandler; until then there are no controls for a key to act on.
    if (!_sheet)
        return;
    // The press only changes the frame. The study itself starts on the release, through act.
    if (e.pressed(Key::Enter) && _item == Item::AutoStudy) {
        button(Item::AutoStudy).stopAt(AUTO_PRESSED);
    } else if (e.released(Key::Enter) && _item == Item::Story) {
        // As a touch on the button: it does not end automatic study.
        if (_story->isPlaying())
            _story->stopCardStory();
        else
            _story->DownloadCardStory();
    } else if (e.released(Key::Enter)) {
        // The story and automatic study are ended before the item acts. Enter on the
        // automatic-study button while the study runs therefore starts it again from the first
        // sound, and "next card" opens a card that does not play by itself.
        _story->stopCardStory();
        quitAutoStudy();
        act();
    } else if (e.released(Key::Back)) {
        // During automatic study Back ends only the study; it takes another Back to leave the
        // page.
        if (Global::cardAutoPlay)
            quitAutoStudy();
        else
            endScene();
    } else if (e.isUp()) {
        moveItem(e.keyCode);
    }
}

void CardPage::moveItem(Key arrow)
{
    const Neighbours& way = NEIGHBOURS.at(static_cast<int>(_item));
    // The release of a key that is not an arrow also gets here, and leaves this at NONE.
    int next = NONE;
    if (arrow == Key::Left)
        next = way.left;
    else if (arrow == Key::Right)
        next = way.right;
    else if (arrow == Key::Up)
        next = way.up;
    else if (arrow == Key::Down)
        next = way.down;
    // The grey story button cannot act, so it takes no ring.
    if (next == NONE || (static_cast<Item>(next) == Item::Story && !_story->isKnown()))
        return;
    SoundPlayer::playEffect("select");
    setItem(static_cast<Item>(next));
}

void CardPage::setItem(Item item)
{
    _item = item;
    const bool isWritingBox = item == Item::Video1 || item == Item::Video2;
    const bool isPicture = item == Item::Picture1 || item == Item::Picture2;
    _focusRing->surround(*control(item), isWritingBox ? std::optional(WRITING_BOX_CORNER)
                                         : isPicture  ? std::optional(PICTURE_CORNER)
                                                      : std::nullopt);
    control(item)->insertChild(_focusRing, 0); // Below the control's badge.
}

// Its only caller is keyHandle, which has already ended automatic study and stopped the story.
void CardPage::act()
{
    switch (_item) {
    case Item::AutoStudy:
        startAutoStudy();
        break;
    case Item::Video1:
    case Item::Video2:
        playSWF(_item == Item::Video1 ? 0 : 1);
        break;
    case Item::NextCard:
        gotoNextCard();
        break;
    case Item::Sentence:
        // Writing the same sentence again takes it back to its beginning, so that it scrolls along
        // with the sound.
        _sheet->updateJuzi(_sheet->sentenceSide());
        SoundPlayer::playSoundByteArray(_card.sides[_sheet->sentenceSide()].sentenceSound);
        break;
    case Item::Strokes1:
    case Item::Strokes2:
        gotoStrokesPage(_item == Item::Strokes1 ? 0 : 1);
        break;
    case Item::Pinyin1:
    case Item::Pinyin2:
        speak(_item == Item::Pinyin1 ? 0 : 1);
        break;
    case Item::Picture1:
    case Item::Picture2: {
        const int side = _item == Item::Picture1 ? 0 : 1;
        // Turns the picture on or off; the character is spoken in both cases.
        _sheet->showPicture(side, !_sheet->isPictureShown(side));
        speak(side);
        break;
    }
    case Item::Story:
        break; // Before automatic study could end: see keyHandle.
    }
}

void CardPage::mouseDown(const PointerEvent& e)
{
    // Noted at the press, because mouseUp stops the story, and backBtnClick, which runs after it,
    // could no longer learn this from isPlaying.
    _touchStopsStory = _story->isPlaying();
    if (_touchStopsStory)
        return;
    for (const Item item : {Item::AutoStudy, Item::NextCard, Item::Strokes1, Item::Strokes2}) {
        if (e.target == control(item).get())
            button(item).stopAt(item == Item::AutoStudy ? AUTO_PRESSED : PRESSED);
    }
}

void CardPage::releaseButtons()
{
    // This button goes back to the frame that matches the mode, as a press may end without a
    // change of mode.
    button(Item::AutoStudy).stopAt(Global::cardAutoPlay ? AUTO_ON : AUTO_OFF);
    for (const Item item : {Item::NextCard, Item::Strokes1, Item::Strokes2})
        button(item).stopAt(AT_REST);
}

void CardPage::mouseUp(const PointerEvent& e)
{
    resetTishi();
    releaseButtons();
    // The position found is the value of the Item: a touch on `_nextBtn` is found at index 3,
    // which is Item::NextCard.
    const auto touched = std::ranges::find(_controls, e.target, &Ref<Node>::get);
    if (_touchStopsStory) {
        _story->stopCardStory();
    } else if (touched != _controls.end()) {
        setItem(static_cast<Item>(touched - _controls.begin()));
        // Taking the way of the remote's key gives a touch the same effects, such as ending
        // automatic study before the item acts.
        Global::runKeyEvent(Key::Enter, Keyboard::Up);
    }
}

void CardPage::backBtnClick()
{
    // The release before this click has stopped the story, and that is all the touch does.
    if (!_touchStopsStory)
        BaseScene::backBtnClick();
}

void CardPage::speak(int side)
{
    // This also makes `side` the one whose sentence is played when the sentence bar is chosen
    // next.
    _sheet->updateJuzi(side);
    SoundPlayer::playSoundByteArray(_card.sides[side].sound);
}

void CardPage::playSWF(int firstSide)
{
    SoundPlayer::stopSound();
    _story->keepQuiet();
    stopTishi();
    // Keeps tishiHandler from giving the idle hint over the video.
    _isVideoOpened = true;
    const auto player = make<VideoTV>(QStringList{_card.sides[0].hz, _card.sides[1].hz}, firstSide);
    listen(*player, COMPLETE_EVENT, [this] { videoCompleted(); });
    listen(*player, CLOSE_EVENT, [this] { videoClosed(); });
    player->popUpScene(this);
}

void CardPage::videoCompleted()
{
    releaseButtons();
    if (Global::cardAutoPlay)
        gotoNextCard();
    else if (perRun<Watched>()._startCardCount++ < PROMPTED_VIDEOS)
        SoundPlayer::playTone("xyx015");
}

void CardPage::videoClosed()
{
    releaseButtons();
    _isVideoOpened = false;
    startTishi();
}

void CardPage::gotoStrokesPage(int side)
{
    _story->keepQuiet();
    stopTishi();
    make<HanZiStrokesPage>(_card.sides[side].hz, getStudyAllHanZi())->startScene();
}

/// The characters of all open cards, as far as they can be read.
QString CardPage::getStudyAllHanZi()
{
    QString characters;
    for (int cardId = 1, last = CardInfo::getOpenCards(); cardId <= last; ++cardId) {
        const auto row = StudyCard::rowOf(cardId);
        // Stops at the gap instead of skipping it: if card 5 cannot be read, the result holds the
        // characters of cards 1 to 4.
        if (!row)
            break;
        characters += row->hz;
    }
    return characters;
}

void CardPage::startAutoStudy()
{
    // What is switched on here is undone in quitAutoStudy. Later cards enter through runAutoStudy
    // alone, so the alert is not repeated for them.
    Global::cardAutoPlay = true;
    Global::keepAwake(true);
    Global::alert(Global::AUTOSTUDY);
    runAutoStudy();
}

void CardPage::runAutoStudy()
{
    setItem(Item::AutoStudy);
    button(Item::AutoStudy).stopAt(AUTO_ON);
    for (int side = 0; side < StudyCard::SIDES; ++side)
        _sheet->showPicture(side, true);
    _soundNum = 0;
    playSoundAuto();
}

void CardPage::playSoundAuto()
{
    if (StudyCard::isSentence(_soundNum))
        _sheet->updateJuzi(StudyCard::sideOf(_soundNum));
    SoundPlayer::playSoundByteArray(_card.soundAt(_soundNum), owned([this] {
                                        // A sound may end after automatic study has been quit; it
                                        // must not start the next one then.
                                        if (!Global::cardAutoPlay)
                                            return;
                                        // After the last sound the step stays at STEPS, by which
                                        // resume can tell that the sounds are done and starts none
                                        // again.
                                        if (++_soundNum < StudyCard::STEPS)
                                            playSoundAuto();
                                        else
                                            playSWF(0);
                                    }));
}

void CardPage::quitAutoStudy()
{
    // Does nothing if the mode is already off, so keyHandle can call it before any action without
    // raising an alert.
    if (!std::exchange(Global::cardAutoPlay, false))
        return;
    button(Item::AutoStudy).stopAt(AUTO_OFF);
    Global::alert(Global::QUITAUTOSTUDY);
    Global::keepAwake(false);
}

void CardPage::pause()
{
    BaseScene::pause();
    if (!_story)
        return;
    // While the page is paused, a story that reaches its end starts over; resume takes this back.
    _story->setRepeating(true);
    if (_story->isPlaying())
        AppRoot::_stopSoundAll = false;
}

void CardPage::resume()
{
    BaseScene::resume();
    // Set back whether or not pause changed it, and even if the page has no story yet.
    AppRoot::_stopSoundAll = true;
    if (!_story)
        return;
    _story->setRepeating(false);
    // The step that was interrupted is played again from its beginning. The story is stopped
    // first, so that its button does not stay on the playing frame.
    if (Global::cardAutoPlay && _soundNum < StudyCard::STEPS) {
        _story->stopCardStory();
        playSoundAuto();
    }
}

void CardPage::tishiHandler(int count)
{
    // The count starts again for as long as one of these holds, so the 15 are counted from the
    // time the page falls quiet.
    if (Global::cardAutoPlay || _isVideoOpened || _story->isPlaying()) {
        resetTishi();
    } else if (count == IDLE_SECONDS) {
        stopTishi();
        SoundPlayer::playToneRand({"xyx013", "xyx014"});
    }
}
