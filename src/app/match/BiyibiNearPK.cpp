/*
 * Puts the child on the server's list under a place code, shows the other players of that list and
 * sends challenges to them. The place comes from the device or, after a short wait, from the
 * deployment; either one leads to announce, which joins the list and asks for the neighbours. The
 * answers fill the lobby's list, and initNears redraws the entries from it after a change.
 * _pending holds the open challenges, which the lobby also consults to judge an acceptance, so it
 * must be kept in step with what has been asked and answered.
 */
#include "app/match/BiyibiNearPK.h"

#include "app/match/BiyibiScene.h"
#include "app/match/MatchArt.h"
#include "app/match/RobotAnswers.h"
#include "com/velmo/locationane/LocationExtension.h"
#include "ui/Global.h"
#include "ui/widget/FocusUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <QJsonArray>

namespace {

/// A device may start its updates and never find a position: indoors, or without permission.
constexpr auto POSITION_PATIENCE = 3s;
constexpr int SURE_CHALLENGES = 2;
constexpr int AT_REST = 1;

} // namespace

BiyibiNearPK::BiyibiNearPK(Ref<SocketClient> socket, KnownPlayers& userlist)
    : _socket(std::move(socket)), _userlist(userlist)
{}

void BiyibiNearPK::load()
{
    BaseScene::load();
    loadSwf("data/swf_ui/biyibi_near");
}

void BiyibiNearPK::completeHandler()
{
    BaseScene::completeHandler();
    _mc = _rootMC->child("mc");
    MatchArt::showKind(*_mc, "bg");
    MatchArt::showHead(*_mc, "user/headmc", Global::__userInfo->_defheadid);
    listen(*_mc->child("back"), Pointer::Click, [this] { endScene(); });
    // The movie decides how many players fit: the search runs through user_mc1, user_mc2 and so
    // on, and stops at the first name that is missing.
    while (const auto entry = _mc->findChild("user_mc" + QString::number(_entries.size() + 1))) {
        entry->setVisible(false);
        listen(*entry, Pointer::Click, [this, index = _entries.size()] {
            choose(index);
            challenge(_userlist.all().value(index));
        });
        _entries << entry;
    }
    listenToServer();
    locate();
}

void BiyibiNearPK::unload()
{
    BaseScene::unload();
    // Open challenges are taken back first, while the child is still on the list.
    withdrawChallenges();
    LocationExtension::getInstance().ReleaseLocationManager();
    _socket->userLeft();
}

void BiyibiNearPK::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (BiyibiScene::answerChallenge(e))
        return;
    if (e.released(Key::Back)) {
        _eventInfo = -1;
        endScene();
    } else if (!_mc || _choice >= shownEntries()) {
        return;
    } else if (e.released(Key::Enter)) {
        challenge(_userlist.all().value(_choice));
    } else if (e.isUp()) {
        moveChoice(e.keyCode);
    }
}

qsizetype BiyibiNearPK::shownEntries() const
{
    // Eight entries and three players give 3, and three entries and eight players give 3 as well;
    // players beyond the entries are not shown.
    return std::min(_entries.size(), _userlist.all().size());
}

/// The players stand around the child rather than in rows.
void BiyibiNearPK::moveChoice(Key arrow)
{
    QList<QPointF> places;
    for (qsizetype entry = 0; entry < shownEntries(); ++entry)
        places << _entries[entry]->position();
    // The places are in entry order, so the index that comes back is itself an entry.
    if (const auto next = FocusUtil::nearestToward(arrow, _entries[_choice]->position(), places)) {
        SoundPlayer::playEffect("select");
        choose(*next);
    }
}

void BiyibiNearPK::choose(qsizetype entry)
{
    _choice = entry;
    _focusRing->surround(*_entries[entry]);
}

// The list.

void BiyibiNearPK::locate()
{
    LocationExtension& location = LocationExtension::getInstance();
    listen(location, LocationEvent::LOCATION_UPDATE, [this](const LocationEvent& e) {
        // Only the first position counts; later updates would otherwise announce the child anew
        // each time.
        if (!_locationCode.isEmpty())
            return;
        _fallback.cancel();
        _locationCode = e.data;
        announce(_locationCode);
    });

    bool hasStarted = location.InitLocationManager();
    // A failed start is tried once more after a release.
    if (!hasStarted) {
        location.ReleaseLocationManager();
        hasStarted = location.InitLocationManager();
    }
    // If the updates could not start, the fallback goes out without a wait. It does not set
    // _locationCode, so a position that comes late is still taken and announced in its turn.
    _fallback = after(hasStarted ? POSITION_PATIENCE : 0s,
                      [this] { announce(Global::deployment().value("match/fallbackGeohash")); });
}

void BiyibiNearPK::announce(const QString& locationCode)
{
    _announced = locationCode;
    const UserInfo& user = *Global::__userInfo;
    _socket->userJoined(user._nickname, {{"courseid", RecordInfo::getInstance().getCurCourseId()},
                                         {"locationCode", locationCode},
                                         {"headimgid", user._defheadid}});
    _socket->getNearUser(locationCode);
}

void BiyibiNearPK::listenToServer()
{
    listen(*_socket, SocketEvent::SOCKET_CONNECT, [this] { onReconnect(); });
    listen(*_socket, SocketEvent::SOCKET_DISCONNECT, [this] {
        // The server drops the challenges of a connection that it loses.
        _robotAnswer.cancel();
        _pending.clear();
    });
    listen(*_socket, SocketEvent::GET_NEAR_USER,
           [this](const SocketEvent& e) { onNearUsers(e._data["userlist"].toArray()); });
    listen(*_socket, SocketEvent::USER_JOINED, [this](const SocketEvent& e) {
        // The server's news of the child itself is skipped, so that the child does not appear
        // among its own neighbours.
        if (const MatchPlayer player = MatchPlayer::fromJson(e._data);
            player.isKnown() && player.userid != _socket->userid()) {
            _userlist.insert(player, _locationCode);
            initNears();
        }
    });
    listen(*_socket, SocketEvent::USER_LEFT,
           [this](const SocketEvent& e) { onUserLeft(json::toInt(e._data["userid"])); });
    listen(*_socket, SocketEvent::IS_PKING,
           [this](const SocketEvent& e) { onNoAnswer(e.oppoentid(), " 正在PK中，等一会再挑战他/她吧"); });
    listen(*_socket, SocketEvent::PK_REQUEST_TIME_OUT,
           [this](const SocketEvent& e) { onNoAnswer(e.oppoentid(), " 没有回应哦"); });
}

/// A server that has lost the connection has forgotten the child, and nobody could see or challenge it.
void BiyibiNearPK::onReconnect()
{
    // Before the first announcement a reconnect has nothing to repeat; locate will still make it.
    if (!_announced.isEmpty())
        announce(_announced);
}

void BiyibiNearPK::onNearUsers(const QJsonArray& userlist)
{
    QList<MatchPlayer> players;
    for (const QJsonValue value : userlist) {
        if (const MatchPlayer player = MatchPlayer::fromJson(value.toObject()); player.isKnown())
            players << player;
    }
    // The answer replaces the whole list and may include the child, who is taken out again before
    // drawing.
    _userlist.assign(players);
    _userlist.remove(_socket->userid());
    _mc->child<Clip>("circle_mc")->stopAt(AT_REST);
    initNears();
}

void BiyibiNearPK::onUserLeft(int userid)
{
    // The running match and its result screen read this id, and must not address someone who has
    // gone.
    if (userid == BiyibiScene::_opponentId)
        BiyibiScene::_opponentId = BiyibiScene::NO_OPPONENT;
    _userlist.remove(userid);
    initNears();
}

void BiyibiNearPK::initNears()
{
    // Entry and player share an index, on which the click handlers and moveChoice rely too.
    for (qsizetype i = 0; i < _entries.size(); ++i) {
        Node& entry = *_entries[i];
        entry.setVisible(i < _userlist.all().size());
        if (!entry.isVisible())
            continue;
        const MatchPlayer& player = _userlist.all()[i];
        MatchArt::showText(entry, "name_bg/username", player.username);
        MatchArt::showText(entry, "location", KnownPlayers::distanceText(player, _locationCode));
        MatchArt::showHead(entry, "headmc", player.headimgid);
    }
    // The ring stays on its place in the list, or on the last player when the list has grown shorter.
    if (shownEntries() == 0)
        _focusRing->hide();
    else
        choose(std::min(_choice, shownEntries() - 1));
}

// Challenges.

void BiyibiNearPK::challenge(const MatchPlayer& player)
{
    const int id = player.userid;
    if (id <= 0)
        return;
    if (_pending.contains(id)) {
        Global::alert("已挑战，请耐心等待对方的回应...");
        return;
    }

    _robotAnswer.cancel();
    // The id is entered before anything is sent, because the lobby checks isPending when an
    // acceptance comes.
    _pending << id;
    if (MatchPlayer::isRobot(id)) {
        // For a robot, nothing goes out until the delay is over; then RobotAnswers decides whether
        // the request is sent or refused on this side.
        _robotAnswer = after(RobotAnswers::delay(), [this, id] {
            if (RobotAnswers::agrees(id, SURE_CHALLENGES))
                _socket->pkRequest(id);
            else
                RobotAnswers::refuse(*_socket, id);
        });
    } else {
        _socket->pkRequest(id);
    }
    Global::alert("已向 " + nameOf(id) + " 发送挑战，等待对方回应....", 10s);
}

void BiyibiNearPK::pkResponse(const MatchPlayer& from, bool isok, bool isToOwnChallenge)
{
    // The answered challenge is taken off first, or withdrawChallenges below would cancel the very
    // match that was just accepted.
    _pending.removeOne(from.userid);
    const QString name = nameOf(from.userid);
    if (!isok) {
        BiyibiScene::showRefusal(name);
        return;
    }
    if (isToOwnChallenge)
        Global::alert(name + " 接受了你的挑战");
    withdrawChallenges();
    // The server has made the match, so it is played even with someone who has left the list meanwhile.
    BiyibiScene::startMatch(_socket, _userlist.find(from.userid).value_or(from));
}

void BiyibiNearPK::onNoAnswer(int oppoentid, const QString& reason)
{
    if (const auto player = _userlist.find(oppoentid)) {
        _pending.removeOne(oppoentid);
        Global::alert(player->username + reason);
    }
}

void BiyibiNearPK::withdrawChallenges()
{
    _robotAnswer.cancel();
    // The exchange empties the list before the first cancellation goes out, so a second call finds
    // nothing to withdraw.
    for (const int id : std::exchange(_pending, {}))
        _socket->pkRequestCancel(id);
}

QString BiyibiNearPK::nameOf(int oppoentid) const
{
    const auto player = _userlist.find(oppoentid);
    return player && !player->username.isEmpty() ? player->username : "对方";
}
