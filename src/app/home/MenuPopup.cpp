#include "app/home/MenuPopup.h"

#include "ui/Global.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int AT_REST = 1;
constexpr int PRESSED = 2;
constexpr int IDLE_TONE_COUNT = 5;
constexpr const char* OPEN = "open";

} // namespace

MenuPopup::MenuPopup(QString movie, QStringList buttons, int columns)
    : BaseDialog(0), _movie(std::move(movie)), _buttons(std::move(buttons)), _columns(columns)
{}

void MenuPopup::load()
{
    BaseDialog::load();
    loadSwf(_movie);
}

void MenuPopup::completeHandler()
{
    BaseDialog::completeHandler();
    dispatch(CustomEvent::ENTER_3_SCENE);
    _mc = _rootMC->child<Clip>("mc");
    select(1);
    listen(*_mc, Clip::Advanced, [this] { frameHandler(); });
    if (!idleTones().isEmpty())
        startTishi();
}

void MenuPopup::frameHandler()
{
    if (_mc->isAt(OPEN)) {
        _isPlay = false;
        select(1);
        cameToRest();
    } else if (_mc->isAtEnd()) {
        endScene();
        dispatch(CustomEvent::EXIT_3_SCENE);
    }
}

void MenuPopup::exitMC()
{
    _isPlay = true;
    _mc->playFrom(_mc->frameOf(OPEN) + 1);
    SoundPlayer::playEffect("open");
}

void MenuPopup::keyHandle(const KeyEvent& e)
{
    if (keysPutOffIdleTone())
        BaseDialog::keyHandle(e);
    if (!_mc || (_isPlay && !actsWhileMoving(e.keyCode)))
        return;

    if (e.keyCode == Key::Enter)
        showPressed(e.isDown());
    if (e.released(Key::Enter)) {
        stopTishi();
        openChoice(_currentNum);
    } else if (e.released(Key::Back)) {
        exitMC();
    } else if (e.isUp()) {
        moveSelection(e.keyCode);
    }
}

void MenuPopup::moveSelection(Key arrow)
{
    const int column = (_currentNum - 1) % _columns;
    int choice = _currentNum;
    if (arrow == Key::Left && column > 0)
        --choice;
    else if (arrow == Key::Right && column < _columns - 1)
        ++choice;
    else if (arrow == Key::Up)
        choice -= _columns;
    else if (arrow == Key::Down)
        choice += _columns;
    if (choice == _currentNum || choice < 1 || choice > _buttons.size())
        return;

    select(choice);
    SoundPlayer::playEffect("select");
    announce(choice);
}

void MenuPopup::select(int choice)
{
    showPressed(false);
    _currentNum = choice;
    for (int i = 0; i < _buttons.size(); ++i)
        _mc->child(_buttons[i] + "/focus")->setVisible(i + 1 == choice);
}

void MenuPopup::showPressed(bool pressed)
{
    _mc->child<Clip>(_buttons[_currentNum - 1])->stopAt(pressed ? PRESSED : AT_REST);
}

int MenuPopup::choiceAt(const PointerEvent& e) const
{
    return _isPlay ? 0 : static_cast<int>(_buttons.indexOf(e.targetName())) + 1;
}

void MenuPopup::clickDown(const PointerEvent& e)
{
    if (const int choice = choiceAt(e)) {
        select(choice);
        Global::runKeyEvent(Key::Enter, Keyboard::Down);
    }
}

void MenuPopup::clickUp(const PointerEvent& e)
{
    if (const int choice = choiceAt(e)) {
        select(choice);
        Global::runKeyEvent(Key::Enter, Keyboard::Up);
    } else if (e.targetName() == "exit") {
        Global::runKeyEvent(Key::Back);
    }
}

void MenuPopup::clickOut(const PointerEvent& e)
{
    if (choiceAt(e))
        showPressed(false);
}

void MenuPopup::tishiHandler(int count)
{
    if (count != IDLE_TONE_COUNT)
        return;
    stopTishi();
    SoundPlayer::playToneRand(idleTones());
}
