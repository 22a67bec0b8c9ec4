/*
 * Runs the child's rounds while the opponent's side arrives through the connection, and joins the
 * two at the end. Either end may come first, so _isGameOver and _oppoentComplete are kept apart,
 * and opponentComplete moves on only when both are set. A cancelled match or a lost connection
 * also counts as the opponent's end, which keeps the child from waiting in vain.
 */
#include "app/match/BiyibiGameScene.h"

#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiScene.h"
#include "app/match/GhostCardLogic.h"
#include "app/match/GhostWriteLogic.h"
#include "app/match/MatchArt.h"
#include "app/match/MatchRounds.h"
#include "ui/dialog/GameWaitingDlg.h"
#include "utils/sound/BgSoundPlayer.h"

namespace {

/// No opponent needs longer for a whole match.
constexpr auto LONGEST_MATCH = 200s;
/// A "pk complete" to this id only tells the server that a match against a robot is over.
constexpr int NOBODY = 1;

} // namespace

BiyibiGameScene::BiyibiGameScene(QStringList datas, Ref<SocketClient> socket)
    : MatchScene("data/swf_ui/biyibi_gamescene", std::move(socket)), _hzs(std::move(datas))
{
    // Listening starts here rather than in completeHandler, so that an opponent's message that
    // comes while the movie loads is not missed.
    listenToOpponent();
    if (MatchPlayer::isRobot(BiyibiScene::_opponentId))
        startGhost();
}

void BiyibiGameScene::startGhost()
{
    const int level = Ghost::takeLevel(BiyibiScene::_type, BiyibiScene::_opponentId);
    if (BiyibiScene::isCardMatch())
        _ghostLogic = std::make_unique<GhostCardLogic>(*_socket, _hzs, level);
    else
        _ghostLogic = std::make_unique<GhostWriteLogic>(*_socket, _hzs, level);
    _ghostLogic->start();
}

void BiyibiGameScene::listenToOpponent()
{
    listen(*_socket, SocketEvent::PK_COMPLETE, [this](const SocketEvent& e) {
        // The first ending stands: a result that comes after a cancellation, or a second one, no
        // longer changes the numbers.
        if (!_oppoentComplete)
            _resultInfos.setOpponentDatainfo(e._data["datainfo"].toObject());
        opponentComplete();
    });
    listen(*_socket, SocketEvent::PK_CANCEL, [this] { opponentComplete(); });
    listen(*_socket, SocketEvent::SOCKET_DISCONNECT, [this] { opponentComplete(); });
}

void BiyibiGameScene::load()
{
    MatchScene::load();
    BgSoundPlayer::load(BiyibiScene::isCardMatch() ? "data/sound/bg/cardGameBg.mp3" : "data/sound/bg/wirteGameBg.mp3",
                        1);
    BgSoundPlayer::play();
}

void BiyibiGameScene::completeHandler()
{
    MatchScene::completeHandler();
    const auto mc = _rootMC->child("mc");
    MatchArt::showPlayers(*mc, "userhead", "oppoenthead");
    MatchArt::showNames(*mc, "user_name", "opponent_name");

    if (BiyibiScene::isCardMatch())
        _rounds = add<CardRounds>(*mc, _hzs, _resultInfos);
    else
        _rounds = add<WritingRounds>(*mc, _hzs, _resultInfos);
    listen(*_rounds, COMPLETE_EVENT, [this] { after(1s, [this] { gameOver(); }); });
    showBtn(false, false, true);
    _rounds->start();
}

void BiyibiGameScene::unload()
{
    MatchScene::unload();
    BgSoundPlayer::load();
    BgSoundPlayer::play();
    if (_ghostLogic)
        _ghostLogic->stop();
}

void BiyibiGameScene::pause()
{
    quit();
}

void BiyibiGameScene::keyHandle(const KeyEvent& e)
{
    MatchScene::keyHandle(e);
    // Back is kept from the rounds, and keys that come before the rounds exist are dropped.
    if (_rounds && e.keyCode != Key::Back)
        _rounds->keyHandle(e);
}

void BiyibiGameScene::gameOver()
{
    _isGameOver = true;
    _resultInfos.addUncounted(_hzs);
    // The lobby resets the id when the opponent cancels or the connection drops, so there is
    // nobody left to send a result to.
    const bool isOpponentGone = BiyibiScene::_opponentId <= 0;
    if (!isOpponentGone)
        sendResult();
    else if (_ghostLogic) // A person's result outlives that person's leaving; a ghost's stands for nobody now.
        _resultInfos.setOpponentDatainfo({});

    if (_oppoentComplete || isOpponentGone)
        opponentComplete();
    else
        waitForOpponent();
}

void BiyibiGameScene::sendResult()
{
    if (_ghostLogic)
        _socket->pkComplete(NOBODY, {{"times", ""}, {"result", ""}});
    else
        _socket->pkComplete(BiyibiScene::_opponentId, _resultInfos.userDatainfo());
}

void BiyibiGameScene::waitForOpponent()
{
    const auto dialog = make<GameWaitingDlg>("正在等待对方结果...", _hzs, BiyibiScene::_type);
    listen(*dialog, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        // Only an exit that carries true gives up the wait.
        if (e.info<bool>())
            opponentComplete();
    });
    dialog->popUpScene(this);
    // The child's own time is taken off, so the wait ends about 200 seconds after the start of
    // play: after 50000 ms of play it lasts 150 s.
    after(LONGEST_MATCH - Millis(_resultInfos._userTimes), [this] { opponentComplete(); });
}

void BiyibiGameScene::opponentComplete()
{
    _oppoentComplete = true;
    // While the child still plays, the call only leaves its mark, and gameOver calls again later.
    if (_isGameOver)
        goOn(make<BiyibiGameOverScene>(_resultInfos, _socket));
}
