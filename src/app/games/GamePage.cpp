/*
 * Runs a game page from its opening to its close. load() counts the opening and fetches the board;
 * completeHandler() lays out the first question and lets the child act once the opening animation
 * is over. From there the game calls nextQuestion(), which walks down the list by index and passes
 * over what prepareQuestion() refuses. _keyActivity and _isGameover together decide whether BACK
 * ends the scene.
 */
#include "app/games/GamePage.h"

#include "app/games/MsgWang.h"
#include "ui/GuideManager.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "ui/dialog/TishiDlg.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr auto HINT_DELAY = 6s;
constexpr auto LONG_PLAY = 10min;

void playMusic(const QString& track)
{
    BgSoundPlayer::load(track);
    BgSoundPlayer::play();
}

} // namespace

GamePage::GamePage(Game game) : _game(std::move(game)), _questions(MsgWang::testArr()) {}

void GamePage::load()
{
    BaseScene::load();
    // Ending here skips the counting and the music; unload() tests the same list to know that.
    if (_questions.isEmpty()) {
        endScene();
        return;
    }
    SoundPlayer::stop();
    playMusic(BgSoundPlayer::HDBGSOUNDURL);
    AppRuningInfo::countOpening(_game.countColumn);
    loadBoard();
}

void GamePage::unload()
{
    BaseScene::unload();
    addMainScene();
    if (_questions.isEmpty())
        return; // It never opened: the stopwatch and the music are someone else's.
    AppRuningInfo::countSeconds(_game.timeColumn);
    playMusic(BgSoundPlayer::BGSOUNDURL);
}

void GamePage::completeHandler()
{
    addChild(_rootMC);
    showBtn(false, false, true);
    setUpBoard();
    // The question is laid out before the opening animation starts, but stays closed to the child
    // until it ends.
    const bool hasQuestion = prepareFrom(static_cast<int>(_questions.size()) - 1);

    SoundPlayer::playEffect("great");
    Utils::playZhuang(*this, owned([this, hasQuestion] {
        removeMainScene();
        if (!hasQuestion)
            return;
        _keyActivity = true;
        showHint(_game.firstHint);
        beginQuestion(true);
    }));
    after(LONG_PLAY, [this] { playGuide("StudyMuchTimeGuide", {576, 420}, 1); });
}

void GamePage::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (e.released(Key::Back) && (_keyActivity || _isGameover))
        endScene();
}

void GamePage::resume()
{
    BaseScene::resume();
    // A tone that ends empties _afterTone, so one still set was cut short.
    if (_afterTone)
        speakAwaitedTone();
}

void GamePage::nextQuestion()
{
    if (_index > 0)
        askFrom(_index - 1);
    else
        endOfList();
}

void GamePage::askFrom(int index)
{
    _isGameover = false;
    _keyActivity = prepareFrom(index);
    if (_keyActivity)
        beginQuestion(false);
}

/// Prepares the first question from `index` downwards that can be asked, or else offers the review.
bool GamePage::prepareFrom(int index)
{
    // If 4 and 3 are refused and 2 is accepted, _index stays at 2, and nextQuestion() goes on from
    // 1.
    for (; index >= 0; --index) {
        _index = index;
        if (prepareQuestion())
            return true;
    }
    offerReview();
    return false;
}

void GamePage::endOfList()
{
    // The first pass ends with the guide and then the offer; later passes start over at once
    // without asking.
    if (std::exchange(_reviewBoo, true)) {
        askFrom(static_cast<int>(_questions.size()) - 1);
        return;
    }
    GuideManager::getManager().setListener(owned([this] { offerReview(); }));
    playGuide("StudyCompleteGuide", {610, 375}, 1.5);
}

void GamePage::offerReview()
{
    const auto dialog = make<TishiDlg>(TishiDlg::PHONESTR2);
    listen(*dialog, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        if (e.info<bool>())
            askFrom(static_cast<int>(_questions.size()) - 1);
        else
            endScene();
    });
    dialog->popUpScene(this);
}

void GamePage::playGuide(const QString& symbol, QPoint position, double scale)
{
    GuideManager::getManager().setParent(*this).setPosition(position.x(), position.y()).setScale(scale).play(symbol);
}

void GamePage::showHint(const QString& text, const QString& tone)
{
    Utils::addTishi(*this, text, tone);
}

void GamePage::armHint(const QString& text, const QString& tone)
{
    // If the time runs out during a pause, the wait starts over, so the hint does not appear over
    // a paused page.
    _pendingHint = after(HINT_DELAY, [this, text, tone] { _pause ? armHint(text, tone) : showHint(text, tone); });
}

void GamePage::dismissHint()
{
    disarmHint();
    Utils::removeTishi();
    // Also keeps resume() from speaking the tone again.
    _afterTone = {};
}

void GamePage::speakThen(const QString& tone, Action then)
{
    _awaitedTone = tone;
    _afterTone = owned(std::move(then));
    speakAwaitedTone();
}

void GamePage::speakAwaitedTone()
{
    // _afterTone is emptied before the action runs, so the action may itself call speakThen()
    // without its new callback being lost.
    SoundPlayer::playTone(_awaitedTone, owned([this] { std::exchange(_afterTone, {})(); }));
}

void GamePage::playAnimation(const QString& symbol, Action then)
{
    const auto animation = makeSymbol(symbol);
    animation->setName(symbol);
    animation->setPointerMode(PointerMode::Ignored);
    addChild(animation);
    // Stays set after the animation, until askFrom() or the game clears it.
    _isGameover = true;
    Utils::playMovieClip(*animation, animation->owned([&clip = *animation, then = std::move(then)] {
        clip.removeFromParent();
        then();
    }));
}
