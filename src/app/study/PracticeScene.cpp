/*
 * Runs the review: `_walk` says which face is next, `_card` holds that card's contents, and
 * `_flashCard` shows them. Buttons and keys meet in operate(). By hand, a turn locks input through
 * `_keyActivity` until revealCharacter() is through; in automatic mode changeCard() shows the text
 * at once, and the end of its sound or time calls changeText() again. startPage() must come before
 * addText() and the sounds, since they read `_card`.
 */
#include "app/study/PracticeScene.h"

#include "platform/core/Clock.h"
#include "ui/Global.h"
#include "ui/GuideManager.h"
#include "ui/Utils.h"
#include "ui/dialog/TishiDlg.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"

namespace {

constexpr auto PICTURE_TIME = 1300ms;
// Indexed by the face within a card: the second sentence, face 3, stays for 10 seconds.
constexpr std::array<Millis, StudyCard::STEPS> SILENT_FACE_TIMES{3s, 3s, 5s, 10s};

constexpr int MANUAL_LOOK = 1;
constexpr int AUTOMATIC_LOOK = 2;
constexpr int SOUND_ON = 1;
constexpr int SOUND_OFF = 2;

constexpr QPoint GUIDE_POSITION(610, 375);
constexpr double GUIDE_SCALE = 1.5;

/// Without the cards that cannot be read.
QList<int> shuffled(QList<int> cardIds)
{
    cardIds.removeIf([](int cardId) { return !StudyCard::rowOf(cardId); });
    return Utils::randomOrder(std::move(cardIds));
}

} // namespace

// The lists are shuffled apart, so today's cards still come first.
PracticeScene::PracticeScene() : _walk{shuffled(CardInfo::getDayStudyCard()), shuffled(CardInfo::getStudyCard(true))} {}

void PracticeScene::load()
{
    BaseScene::load();
    if (_walk.isEmpty()) {
        endScene();
        return;
    }
    loadSwf("data/swf_ui/practice_pc");
    BgSoundPlayer::load(BgSoundPlayer::HDBGSOUNDURL);
    BgSoundPlayer::play();
    AppRuningInfo::countOpening(AppRuningInfo::LYL_COUNT);
}

void PracticeScene::unload()
{
    BaseScene::unload();
    // load() counted no opening and started no music for an empty walk, so there is nothing to put
    // back.
    if (_walk.isEmpty())
        return;
    addMainScene();
    AppRuningInfo::countSeconds(AppRuningInfo::LYL_TIME);
    BgSoundPlayer::load();
    BgSoundPlayer::play();
}

void PracticeScene::completeHandler()
{
    BaseScene::completeHandler();
    SoundPlayer::stop();
    SoundPlayer::playEffect("great");
    // begin() uses `_card` and `_flashCard`, which are set at the end of this method, so it has to
    // be called back later than that.
    Utils::playZhuang(*this, owned([this] { begin(); }));

    const auto part = [this](const char* name) { return _rootMC->child<Clip>(name); };
    _controls = {part("leftBtn"), part("okBtn"), part("rightBtn"), part("soundIcon")};
    for (int control = 0; control < CONTROLS; ++control)
        listen(*_controls[control], Pointer::Click, [this, control] { operate(control); });
    showBtn(false, false, true);

    const auto txtSp = part("txtSp");
    _flashCard = txtSp->add<FlashCard>(*txtSp);
    startPage();
    addText();
}

void PracticeScene::begin()
{
    SoundPlayer::playSoundByteArray(_card.soundAt(_walk.face()));
    revealCharacter();
    removeMainScene();
}

void PracticeScene::keyHandle(const KeyEvent& e)
{
    if (!_keyActivity)
        return;
    BaseScene::keyHandle(e);
    if (!e.isUp())
        return;
    Utils::removeTishi();
    if (e.keyCode == Key::Left || e.keyCode == Key::Right) {
        // Adding CONTROLS - 1 steps back without going negative: from 0, (0 + 3) % 4 gives 3, the
        // sound button.
        _currentNum = (_currentNum + (e.keyCode == Key::Left ? CONTROLS - 1 : 1)) % CONTROLS;
        _focusRing->surround(*_controls[_currentNum]);
    } else if (e.keyCode == Key::Enter) {
        operate(_currentNum);
    } else if (e.keyCode == Key::Back) {
        endScene();
    }
}

void PracticeScene::operate(int control)
{
    static constexpr std::array ACTIONS{&PracticeScene::leftBtnFun, &PracticeScene::okBtnFun,
                                        &PracticeScene::rightBtnFun, &PracticeScene::soundIconFun};
    // Clicks come here without passing keyHandle(), so the lock is tested again. ACTIONS must keep
    // the order of Control.
    if (_keyActivity && !_isBetweenRounds)
        (this->*ACTIONS[control])();
}

void PracticeScene::leftBtnFun()
{
    SoundPlayer::stopSound();
    quitAutomatic();
    prvChangeText();
}

void PracticeScene::rightBtnFun()
{
    SoundPlayer::stopSound();
    // Automatic mode ends before the step, so that changeCard() turns the card by hand.
    quitAutomatic();
    changeText();
}

void PracticeScene::okBtnFun()
{
    if (_isAutomatic) {
        quitAutomatic();
        return;
    }
    setAutomatic(true);
    changeText();
    if (!_walk.isAtLastFace())
        Global::alert(Global::AUTOSTUDY);
}

void PracticeScene::soundIconFun()
{
    // Read when a face starts; a sound that is already playing goes on.
    _isSoundOn = !_isSoundOn;
    _controls[SOUND]->stopAt(_isSoundOn ? SOUND_ON : SOUND_OFF);
}

void PracticeScene::setAutomatic(bool on)
{
    _isAutomatic = on;
    // Cancelled on both ways, so that no earlier wait moves the card after a change of mode.
    _autoChangeText.cancel();
    _controls[AUTOMATIC]->stopAt(on ? AUTOMATIC_LOOK : MANUAL_LOOK);
}

void PracticeScene::quitAutomatic()
{
    if (_isAutomatic) {
        setAutomatic(false);
        Global::alert(Global::QUITAUTOSTUDY);
    }
}

void PracticeScene::changeText()
{
    // At TodayDone the walk has already moved on, but the card shown is still the old one until
    // changeCard() runs.
    if (_walk.next() == ReviewWalk::Step::TodayDone)
        reviewFun();
    else
        changeCard();
}

void PracticeScene::prvChangeText()
{
    SoundPlayer::playEffect("touch");
    if (_walk.previous()) {
        startPage();
        turnCard();
    } else {
        Utils::addTishi(*this, "已经是第一张了，请按下一个。");
    }
}

void PracticeScene::changeCard()
{
    startPage();
    if (!_isAutomatic) {
        SoundPlayer::playEffect("touch");
        turnCard();
        return;
    }
    addText();
    const Callback<> goOn = owned([this] { changeText(); });
    // Kept before the sound or the clock starts, so that setAutomatic() and pause() can cancel the
    // step to come.
    _autoChangeText = goOn.task();
    if (_isSoundOn)
        SoundPlayer::playSoundByteArray(_card.soundAt(_walk.face()), goOn);
    else
        Clock::get().once(SILENT_FACE_TIMES[_walk.face()], goOn);
}

void PracticeScene::turnCard()
{
    // Input stays locked during the turn and, for a picture, during its 1.3 seconds and the fade
    // after it.
    _keyActivity = false;
    if (_isSoundOn)
        SoundPlayer::playSoundByteArray(_card.soundAt(_walk.face()));
    _flashCard->turn([this] { addText(); }, [this] { revealCharacter(); });
}

/// Leaves a picture up for a while, so that the child can guess its character.
void PracticeScene::revealCharacter()
{
    const auto ready = [this] { _keyActivity = true; };
    if (_flashCard->showsPicture())
        after(PICTURE_TIME, [this, ready] { _flashCard->startFlip(_card.textAt(_walk.face()), ready); });
    else
        ready();
}

void PracticeScene::startPage()
{
    // A card that can no longer be read becomes a blank one, with empty texts, sounds and
    // pictures.
    _card = StudyCard::read(_walk.cardId()).value_or(StudyCard{});
}

void PracticeScene::addText()
{
    const int face = _walk.face();
    _controls[PREVIOUS]->setVisible(!_walk.isAtFirstFace());
    // Automatic mode shows the character itself, as it never goes through revealCharacter(), which
    // would replace a picture.
    if (_isAutomatic || StudyCard::isSentence(face))
        _flashCard->displayText(_card.textAt(face));
    else
        _flashCard->displayPicture(_card.sides[StudyCard::sideOf(face)].picture);
}

void PracticeScene::reviewFun()
{
    // Blocks the buttons and the step in resume() until the question is answered. Automatic mode
    // is not switched off, so it goes on if the child wants more.
    _isBetweenRounds = true;
    GuideManager::getManager()
        .setParent(*this)
        .setScale(GUIDE_SCALE)
        .setPosition(GUIDE_POSITION.x(), GUIDE_POSITION.y())
        .setListener(owned([this] { askForMore(); }))
        .play("StudyCompleteGuide");
}

void PracticeScene::askForMore()
{
    const auto question = make<TishiDlg>();
    listen(*question, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        _isBetweenRounds = false;
        if (e.info(false))
            changeCard();
        else
            endScene();
    });
    question->startScene();
}

void PracticeScene::pause()
{
    BaseScene::pause();
    _autoChangeText.cancel();
}

void PracticeScene::resume()
{
    BaseScene::resume();
    // pause() dropped the wait, so the chain is started again here, with the next face rather than
    // the one that was showing.
    if (_isAutomatic && !_isBetweenRounds)
        changeText();
}
