/*
 * Runs the lobby of a match: it owns the connection, offers a random or a nearby opponent, and
 * turns the server's messages into a match or a refusal. The current match is kept in static
 * members, which the scenes of the match, the result and the nearby list read as well. _isMatching
 * and _asked say what the child still waits for, and onResponse measures an acceptance by them
 * before startMatch clears them and moves on. The connection is opened once the listeners stand,
 * and after a loss it is tried again.
 */
#include "app/match/BiyibiScene.h"

#include "app/match/BiyibiGameOverScene.h"
#include "app/match/BiyibiNearPK.h"
#include "app/match/BiyibiTishiScene.h"
#include "app/match/MatchArt.h"
#include "model/HzData.h"
#include "model/HzModel.h"
#include "platform/core/Program.h"
#include "ui/Global.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/account/NicknameSetDlg.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <array>

namespace {

/// For a deployment that names no ports.
constexpr quint16 SERVER_PORT1 = 7000;
constexpr quint16 SERVER_PORT2 = 7001;
constexpr auto RECONNECT_DELAY = 2s;
constexpr int IDLE_TONE_COUNT = 15;
constexpr const char* STR_NO_SERVER = "连接服务器失败";
/// What a remote reaches, from left to right: the nickname's pencil and the two ways to find an opponent.
/// The home button is BACK.
constexpr std::array<const char*, 3> CHOICES{"edit_btn", "pk_random_btn", "pk_near_btn"};

} // namespace

BiyibiScene::BiyibiScene(int type)
    : _socket(make<SocketClient>(
          SocketClient::Speaker{Global::__userInfo->_id, [] { return RecordInfo::getInstance().getStudyedHzAll(); }}))
{
    // These are static and outlive a lobby, so the opponent of an earlier visit has to be wiped
    // here.
    _type = type;
    _opponentId = NO_OPPONENT;
    _opponentName.clear();
}

void BiyibiScene::load()
{
    BaseScene::load();
    loadSwf("data/swf_ui/biyibi_scene");
    AppRuningInfo::countOpening(isCardMatch() ? AppRuningInfo::BYB1_COUNT : AppRuningInfo::BYB2_COUNT);
}

void BiyibiScene::completeHandler()
{
    BaseScene::completeHandler();
    removeMainScene();
    showBtn(true, false);
    _mc = _rootMC->child("mc");
    for (const char* path : {"bg", "box", "pk_random_btn/btn", "pk_near_btn/btn"})
        MatchArt::showKind(*_mc, path);
    MatchArt::showHead(*_mc, "userheadr/headmc", Global::__userInfo->_defheadid);
    showNickname();
    updateUserRecord();
    choose(_choice);
    onPointer(Pointer::Click, [this](const PointerEvent& e) { clickHandler(e.targetName()); });

    // Listeners come first, so that no message of the new connection is missed.
    listenToServer();
    connect();
    HzModel::getInstance().load();
    HzImageData::load();
    HzSoundData::load();

    // A nickname that equals _user counts as not chosen yet, and the dialog opens by itself.
    if (Global::__userInfo->_nickname == Global::__userInfo->_user)
        editNickname();
    startTishi();
}

void BiyibiScene::unload()
{
    BaseScene::unload();
    addMainScene();
    // The challenges were built on this scene and its connection, so they go before the connection
    // is closed.
    _challenges.reset();
    _socket->close();
    _socket->retire();
    HzModel::getInstance().unload();
    HzImageData::unload();
    HzSoundData::unload();
    AppRuningInfo::countSeconds(isCardMatch() ? AppRuningInfo::BYB1_TIME : AppRuningInfo::BYB2_TIME);
}

void BiyibiScene::updateUserRecord()
{
    const auto lobby = getScene<BiyibiScene>();
    const auto record = RecordInfo::getInstance().getBiyibiRecord(_type);
    if (!lobby || !record)
        return;
    MatchArt::showText(*lobby->_mc, "success", QString::number(record->_successCount));
    MatchArt::showText(*lobby->_mc, "faile", QString::number(record->_faileCount));
}

void BiyibiScene::showNickname()
{
    MatchArt::showText(*_mc, "userheadr/name_bg/username", Global::__userInfo->_nickname);
}

// The child's input.

void BiyibiScene::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    // A challenge on display has the first right to a key; a key that it takes must not also move
    // the ring or close the lobby.
    if (answerChallenge(e))
        return;
    if (e.released(Key::Back)) {
        endScene();
    } else if (!_mc) {
        return;
    } else if (e.released(Key::Left) || e.released(Key::Right)) {
        // The ring stops at both ends: Left at 0 gives -1, which is clamped back to 0, and the key
        // passes without a sound.
        const int next = std::clamp(_choice + (e.keyCode == Key::Left ? -1 : 1), 0, int(CHOICES.size()) - 1);
        if (next == _choice)
            return;
        SoundPlayer::playEffect("select");
        choose(next);
    } else if (e.released(Key::Enter)) {
        clickHandler(CHOICES[_choice]);
    }
}

bool BiyibiScene::answerChallenge(const KeyEvent& e)
{
    const auto lobby = getScene<BiyibiScene>();
    // Static, so that the scenes on top can pass their keys on; without a lobby or its challenges
    // the answer is false.
    return lobby && lobby->_challenges && lobby->_challenges->keyHandle(e);
}

void BiyibiScene::choose(int choice)
{
    _choice = choice;
    _focusRing->surround(*_mc->child(CHOICES[choice]));
}

void BiyibiScene::clickHandler(const QString& name)
{
    resetTishi();
    // The ring follows a touch, and the remote goes on from there.
    for (int choice = 0; choice < int(CHOICES.size()); ++choice) {
        // The touched node may bear the name with or without _btn, so both pk_near and pk_near_btn
        // lead to choice 2. The home button matches none and leaves the ring where it is.
        if (name == CHOICES[choice] || QString(CHOICES[choice]) == name + "_btn")
            choose(choice);
    }
    const bool isNear = name == "pk_near" || name == "pk_near_btn";
    const bool isRandom = name == "pk_random" || name == "pk_random_btn";
    if (name == "_homeBtn")
        endScene();
    else if (name == "edit_btn")
        editNickname();
    else if ((isNear || isRandom) && !_socket->isConnect())
        Global::alert(STR_NO_SERVER);
    else if (isNear)
        askForNearby();
    else if (isRandom)
        matchAtRandom();
}

void BiyibiScene::tishiHandler(int count)
{
    // The tone plays at the count of 15 only, and the counting is stopped before it.
    if (count != IDLE_TONE_COUNT)
        return;
    stopTishi();
    SoundPlayer::playToneRand({"byb01", "byb02", "byb03"});
}

void BiyibiScene::editNickname()
{
    const auto dialog = make<NicknameSetDlg>();
    listen(*dialog, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        Global::__userInfo->setNickname(e.info<QString>());
        showNickname();
    });
    dialog->popUpScene(this);
}

void BiyibiScene::matchAtRandom()
{
    // The exchange sets the flag and tells whether it was set before, so a second tap only shows
    // an alert and sends no second request.
    if (std::exchange(_isMatching, true)) {
        Global::alert("正在匹配中，请稍等....");
    } else {
        _socket->pkReady();
        Global::alert("正在匹配对手....");
    }
}

/// The server is told at once, for it would pair a child who waits with the next one who asks.
void BiyibiScene::leaveRandomWait()
{
    if (std::exchange(_isMatching, false))
        _socket->pkReadyCancel();
}

void BiyibiScene::askForNearby()
{
    leaveRandomWait();
    if (!Global::firstTime("bybSceneIsTishi")) {
        openNearby();
        return;
    }
    const auto notice = make<CommTsDlg>("在附近PK中，我们将获取您的地理位置，请授权应用“获取位置”的权限。");
    listen(*notice, CustomEvent::EXIT_SCENE, [this] { openNearby(); });
    notice->popUpScene(this);
}

void BiyibiScene::openNearby()
{
    make<BiyibiNearPK>(_socket, _players)->popUpScene(this);
    stopTishi();
}

// The server's messages.

void BiyibiScene::listenToServer()
{
    // On accepting a challenge, the child enters the challenger in both lists: _asked lets the
    // server's confirmation through in hasAskedFor, and _acceptedFrom keeps it from being
    // announced as an answer to a challenge of the child's own.
    _challenges.emplace(*this, *_socket, _players, owned([this](int challenger) {
        _socket->pkReadyCancel();
        _isMatching = false;
        _asked << challenger;
        _acceptedFrom << challenger;
    }));
    listen(*_socket, SocketEvent::SOCKET_DISCONNECT, [this] { onDisconnect(); });
    listen(*_socket, SocketEvent::PK_REQUEST_CANCEL, [this](const SocketEvent& e) { onRequestCancel(e.oppoentid()); });
    listen(*_socket, SocketEvent::PK_RESPONSE, [this](const SocketEvent& e) { onResponse(e); });
    listen(*_socket, SocketEvent::USER_REJOINED,
           [this](const SocketEvent& e) { onRejoined(e._data["ip"].toString()); });
    listen(*_socket, SocketEvent::PK_CANCEL, [] {
        Global::alert(shownOpponentName() + " 已经退出了PK");
        SoundPlayer::playEffect("user_left");
        _opponentId = NO_OPPONENT;
    });
}

void BiyibiScene::connect()
{
    const Deployment& deployment = Global::deployment();
    const auto ports =
        program::parsePortPair(deployment.value("match/ports")).value_or(std::array{SERVER_PORT1, SERVER_PORT2});
    // The kind of match picks the port: type 0 takes the first and 1 the second, so 7000 and 7001
    // without a setting; at() throws for any other value.
    _socket->connect(deployment.value("match/host"), ports.at(_type));
}

void BiyibiScene::onDisconnect()
{
    Global::alert(STR_NO_SERVER, 5000ms);
    // Whatever was asked over the lost connection is void, and an answer to it must not start a
    // match after the reconnect.
    _opponentId = NO_OPPONENT;
    _opponentName.clear();
    _isMatching = false;
    _asked.clear();
    _acceptedFrom.clear();
    after(RECONNECT_DELAY, [this] { connect(); });
}

void BiyibiScene::onRequestCancel(int oppoentid)
{
    if (const auto player = _players.find(oppoentid))
        Global::alert(player->username + "取消了挑战");
    if (const auto nearby = getScene<BiyibiNearPK>())
        nearby->onRequestCancel(oppoentid);
}

void BiyibiScene::onResponse(const SocketEvent& e)
{
    const bool isok = json::toInt(e._data["isok"]) == 1;
    const MatchPlayer from{e.oppoentid(), json::toText(e._data["oppoentname"]), json::toInt(e._data["headimgid"], 1)};
    if (isok && !hasAskedFor(from.userid)) {
        // A match that the child no longer wants, or a second one while it plays: the wait that it has just left
        // found someone, or an answer crossed. It is called off on the server too, so that neither side stays in it.
        if (!isPking() || from.userid != _opponentId)
            _socket->pkCancel(from.userid);
        // An acceptance from the current opponent during the match is a repeat, and is dropped
        // without a cancellation, which would end that very match.
        return;
    }
    // The characters must be stored before startMatch, since the cut scene splits this string.
    if (isok)
        _pkStudyHz = e._data["pkhz"].toString();
    else
        _asked.remove(from.userid);

    if (const auto nearby = getScene<BiyibiNearPK>()) {
        // The server tells both children of a match that begins; the one who accepted knows it already.
        nearby->pkResponse(from, isok, !_acceptedFrom.contains(from.userid));
    } else if (isok) {
        _challenges->closeFor(from.userid);
        stopTishi();
        startMatch(_socket, from);
    } else {
        showRefusal(from.username.isEmpty() ? _opponentName : from.username);
    }
}

/// A match is taken up only while none is under way, and only with someone whom the child has asked for.
bool BiyibiScene::hasAskedFor(int oppoentid) const
{
    if (isPking())
        return false;
    const auto nearby = getScene<BiyibiNearPK>();
    // Three things count as asking: the random wait, which accepts anyone; an entry in _asked,
    // which comes from an accepted challenge or a rematch; and an open challenge in the nearby
    // list.
    return _isMatching || _asked.contains(oppoentid) || (nearby && nearby->isPending(oppoentid));
}

void BiyibiScene::onRejoined(const QString& ip)
{
    // It takes the keys, so it must be seen even while a match keeps the lobby off the display.
    const auto notice = make<CommTsDlg>("您的账号已经在IP:" + ip + "登录");
    if (parent())
        notice->popUpScene(this);
    else
        notice->startScene();
}

void BiyibiScene::startMatch(const Ref<SocketClient>& socket, const MatchPlayer& opponent)
{
    if (const auto lobby = getScene<BiyibiScene>()) {
        // With the wishes cleared, acceptances that come later are called off in onResponse rather
        // than starting a second match.
        lobby->_isMatching = false;
        lobby->_asked.clear();
        lobby->_acceptedFrom.clear();
    }
    _opponentId = opponent.userid;
    _opponentName = opponent.username;
    _opponentHeadid = opponent.headimgid;
    if (const auto result = getScene<BiyibiGameOverScene>())
        result->endScene();
    make<BiyibiTishiScene>(socket)->startScene();
}

void BiyibiScene::expectMatch(int oppoentid)
{
    const auto lobby = getScene<BiyibiScene>();
    if (!lobby)
        return;
    // An id above zero waits for that player alone; anything else marks a random wait, in which
    // whoever the server finds is welcome.
    if (oppoentid > 0)
        lobby->_asked << oppoentid;
    else
        lobby->_isMatching = true;
}

void BiyibiScene::showRefusal(const QString& name)
{
    SoundPlayer::playEffect("rightSou");
    Global::alert((name.isEmpty() ? "对方" : name) + " 拒绝了你的挑战");
}
