/*
 * Turns challenges from the socket into one dialog at a time and sends back the child's answer. A
 * button, a key, the timeout, a cancellation by the challenger or a match agreed elsewhere can end
 * it, and each way leads through close(). _challenger and _dialog are set and cleared together,
 * while _whileOpen holds the listeners and the timer that must not outlive the dialog.
 */
#include "app/match/ChallengeDesk.h"

#include "app/match/BiyibiGameOverScene.h"
#include "app/match/MatchArt.h"
#include "ui/Symbols.h"
#include "utils/sound/SoundPlayer.h"

ChallengeDesk::ChallengeDesk(Node& lobby, SocketClient& socket, const KnownPlayers& players, Callback<int> accepting)
    : _lobby(lobby), _socket(socket), _players(players), _accepting(std::move(accepting))
{
    listen(socket, SocketEvent::PK_REQUEST, [this](const SocketEvent& e) { onRequest(e); });
    listen(socket, SocketEvent::PK_REQUEST_CANCEL, [this](const SocketEvent& e) {
        if (_challenger == e.oppoentid())
            close();
    });
}

void ChallengeDesk::onRequest(const SocketEvent& e)
{
    _isready = e._data["isready"];
    const auto player = _players.find(e.oppoentid());
    // A repeated request from the open challenger neither rebuilds the dialog nor restarts its 15
    // seconds.
    if (!player || _challenger == player->userid)
        return;
    if (_challenger)
        answer(false);
    if (BaseScene::isPking())
        _socket.isPking(player->userid);
    else
        open(*player);
}

void ChallengeDesk::open(const MatchPlayer& challenger)
{
    _challenger = challenger.userid;
    _dialog = makeSymbol("PkRequestDialog");
    _dialog->setName("challenge");
    MatchArt::showText(*_dialog, "username", challenger.username);
    MatchArt::showHead(*_dialog, "headmc", challenger.headimgid);
    // A result screen gets the dialog so that it can be seen there. If that screen exits first,
    // the dialog moves to the lobby and can still be answered.
    if (const auto result = BaseScene::getScene<BiyibiGameOverScene>()) {
        result->addChild(_dialog);
        _whileOpen.listen(*result, CustomEvent::EXIT_SCENE, [this] { _lobby.addChild(_dialog); });
    } else {
        _lobby.addChild(_dialog);
    }
    SoundPlayer::playEffect("great");

    _whileOpen.listen(*_dialog->child("no_btn"), Pointer::Click, [this] { answer(false); });
    _whileOpen.listen(*_dialog->child("ok_btn"), Pointer::Click, [this] { accept(); });
    choose(true);
    _whileOpen.after(REQUEST_DIALOG_SHOW_TIME, [this, id = challenger.userid] {
        _socket.pkRequestTimeOut(id);
        close();
    });
}

bool ChallengeDesk::keyHandle(const KeyEvent& e)
{
    // While a dialog is open, all keys except Back are taken, even those without effect here, so
    // that they don't also work the screen beneath.
    if (!_dialog || e.keyCode == Key::Back)
        return false;
    if (e.released(Key::Left) || e.released(Key::Right)) {
        // Moving towards the side already chosen does nothing: with yes chosen, Right is silent
        // and Left moves to no.
        if (_choosesYes != (e.keyCode == Key::Right)) {
            SoundPlayer::playEffect("select");
            choose(!_choosesYes);
        }
    } else if (e.released(Key::Enter)) {
        if (_choosesYes)
            accept();
        else
            answer(false);
    }
    return true;
}

void ChallengeDesk::choose(bool isok)
{
    _choosesYes = isok;
    _focusRing->surround(*_dialog->child(isok ? "ok_btn" : "no_btn"));
}

void ChallengeDesk::accept()
{
    // Must come before answer(), whose close() clears _challenger.
    _accepting(_challenger.value_or(0));
    answer(true);
}

void ChallengeDesk::answer(bool isok)
{
    _socket.pkResponse(_challenger.value_or(0), isok, _isready);
    close();
}

void ChallengeDesk::closeFor(int oppoentid)
{
    // The player with whom the match is agreed gets no refusal; only a different challenger does.
    if (_challenger && _challenger != oppoentid)
        _socket.pkResponse(*_challenger, false, 0);
    close();
}

void ChallengeDesk::close()
{
    // Goes first, so that a later EXIT_SCENE can't put the removed dialog back into the lobby.
    _whileOpen.cancelAll();
    _challenger.reset();
    if (const auto dialog = std::exchange(_dialog, nullptr))
        dialog->removeFromParent();
}
