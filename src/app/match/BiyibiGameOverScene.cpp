/*
 * Fills the result movie from the finished match, books a win or a loss, and then waits for a key
 * or a tap. A rematch goes out over the connection, and this screen closes without waiting for the
 * answer. Because of that, the lobby is told beforehand whom to expect, and a robot's delayed
 * answer hangs on the connection rather than on the scene. The opponent's id, the kind of match
 * and the lobby itself are reached through the static side of BiyibiScene.
 */
#include "app/match/BiyibiGameOverScene.h"

#include "app/match/BiyibiNearPK.h"
#include "app/match/BiyibiScene.h"
#include "app/match/Ghost.h"
#include "app/match/MatchArt.h"
#include "app/match/RobotAnswers.h"
#include "platform/core/Chance.h"
#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "ui/GuideManager.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/match/GameResultBar.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/RecordInfo.h"

namespace {

using Outcome = BiyibiResultInfo::Outcome;

/// The frames of `success_mc`; `left_win` and `right_win` have the first two.
constexpr int WON = 1;
constexpr int LOST = 2;
constexpr int DRAWN = 3;

constexpr QPointF ROWS_POSITION{985, 169};
constexpr int WINS_OF_A_CHAMPION = 3;
constexpr int SURE_REMATCHES = 1;

/// Each of these guides plays once in a run.
struct ShownGuides {
    bool success = false;
    bool failure = false;
};

bool takeGuide(bool& isShown)
{
    // With guides switched off, the flag is left alone, so the guide can still play later in the
    // run once they are on.
    return OnOffUtil::isGuideOn() && !std::exchange(isShown, true);
}

/// Asks the server for the same robot again, or for anyone once the opponent has gone.
void askAgain(SocketClient& socket)
{
    // The lobby must expect the match before the request goes out, since it calls off an
    // acceptance that it has not been told to expect.
    BiyibiScene::expectMatch(BiyibiScene::_opponentId);
    socket.pkReady(BiyibiScene::_opponentId);
}

// The connection owns the timers of these two, since they outlive the result screen but not the lobby.

void askNearbyRobot(SocketClient& socket)
{
    socket.after(RobotAnswers::delay(), [&socket] {
        // Another match may have begun during the delay, and a late answer must not disturb it.
        if (BaseScene::isPking())
            return;
        if (RobotAnswers::agrees(BiyibiScene::_opponentId, SURE_REMATCHES))
            askAgain(socket);
        else
            RobotAnswers::refuse(socket, BiyibiScene::_opponentId);
    });
}

void askRandomRobot(SocketClient& socket)
{
    if (chance::below(2) == 0)
        askAgain(socket);
    else
        socket.after(1s, [&socket] { RobotAnswers::refuse(socket, BiyibiScene::_opponentId); });
}

} // namespace

BiyibiGameOverScene::BiyibiGameOverScene(BiyibiResultInfo resultInfos, Ref<SocketClient> socket)
    : _resultInfos(std::move(resultInfos)), _socket(std::move(socket))
{
    // An opponent's time of zero is replaced before anything is compared or shown, so the later
    // steps see MISSING_TIME instead.
    if (_resultInfos._opponentTimes == 0)
        _resultInfos._opponentTimes = BiyibiResultInfo::MISSING_TIME;
}

void BiyibiGameOverScene::load()
{
    BaseScene::load();
    loadSwf("data/swf_ui/biyibi_gameover");
}

void BiyibiGameOverScene::completeHandler()
{
    BaseScene::completeHandler();
    showResult();
    // A draw is booked as a win, since only a loss takes the other way.
    if (_resultInfos.isWin() == Outcome::Loss)
        recordLoss();
    else
        recordWin();
    // The numbers in the lobby are read back from the record, so this has to follow the booking.
    BiyibiScene::updateUserRecord();
    listen(*_rootMC->child("back"), Pointer::Click, [this] { endScene(); });
    listen(*_rootMC->child("test_again"), Pointer::Click, [this] { askForRematch(); });
    choose(Choice::Rematch);
}

void BiyibiGameOverScene::unload()
{
    BaseScene::unload();
    addBiyibiScene();
}

void BiyibiGameOverScene::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (BiyibiScene::answerChallenge(e))
        return;
    if (e.released(Key::Back)) {
        endScene();
    } else if (!_rootMC) {
        return;
    } else if (e.released(Key::Left) || e.released(Key::Right)) {
        // Left means Back and Right means Rematch wherever the ring stands, so from the rows
        // either arrow leads straight to a button.
        if (const Choice button = e.keyCode == Key::Right ? Choice::Rematch : Choice::Back; button != _choice) {
            SoundPlayer::playEffect("select");
            choose(button);
        }
    } else if (e.released(Key::Up) && _rows && _choice != Choice::Rows) {
        SoundPlayer::playEffect("select");
        choose(Choice::Rows);
    } else if (e.released(Key::Down) && _choice == Choice::Rows) {
        SoundPlayer::playEffect("select");
        choose(Choice::Rematch);
    } else if (e.released(Key::Enter)) {
        if (_choice == Choice::Rematch)
            askForRematch();
        else if (_choice == Choice::Rows)
            explainRows();
        else
            endScene();
    }
}

void BiyibiGameOverScene::choose(Choice choice)
{
    _choice = choice;
    if (choice == Choice::Rows)
        _focusRing->surround(*_rows);
    else
        _focusRing->surround(*_rootMC->child(choice == Choice::Rematch ? "test_again" : "back"));
}

void BiyibiGameOverScene::showResult()
{
    const Outcome outcome = _resultInfos.isWin();
    // A win gives frames 1, 1 and 2 to success_mc, left_win and right_win, a loss 2, 2 and 1, and
    // a draw 3, 1 and 1, so in a draw both sides look like winners.
    const int ownLook = outcome == Outcome::Loss ? LOST : WON;
    setMovieClipFrame(_rootMC, "success_mc", outcome == Outcome::Draw ? DRAWN : ownLook);
    setMovieClipFrame(_rootMC, "left_win", ownLook);
    setMovieClipFrame(_rootMC, "right_win", outcome == Outcome::Win ? LOST : WON);

    MatchArt::showPlayers(*_rootMC, "userhead", "oppoenthead");
    MatchArt::showNames(*_rootMC, "username", "opponent_name");
    MatchArt::showNames(*_rootMC, "left_name", "right_name");
    MatchArt::showText(*_rootMC, "user_times", _resultInfos.userTimes());
    MatchArt::showText(*_rootMC, "opponent_times", _resultInfos.opponentTimes());

    _rows = add<GameResultBar>(_resultInfos);
    _rows->setPosition(ROWS_POSITION);
    listen(*_rows, Pointer::Click, [this] { explainRows(); });
}

void BiyibiGameOverScene::recordWin()
{
    // Only a count of exactly three plays this guide, and it leaves the once-per-run flag of the
    // other guide unused.
    if (RecordInfo::getInstance().setSuccess(BiyibiScene::_type) == WINS_OF_A_CHAMPION)
        playGuide("PkSuccessThreeGuide", {490, 500});
    else if (takeGuide(perRun<ShownGuides>().success))
        playGuide("PkSuccessGuide", {630, 600});
    else
        SoundPlayer::playTone("pk_success");
}

void BiyibiGameOverScene::recordLoss()
{
    RecordInfo::getInstance().setFaile(BiyibiScene::_type);
    if (takeGuide(perRun<ShownGuides>().failure))
        playGuide("PkFailedGuide", {600, 500});
    else
        SoundPlayer::playTone("pk_failed");
    if (MatchPlayer::isRobot(BiyibiScene::_opponentId))
        Ghost::noteWin(BiyibiScene::_type);
}

void BiyibiGameOverScene::playGuide(const QString& guide, QPoint position)
{
    GuideManager::getManager().setParent(*this).setPosition(position.x(), position.y()).play(guide);
}

void BiyibiGameOverScene::explainRows()
{
    const char* const text =
        BiyibiScene::isCardMatch()
            ? R"("数字"代表翻开卡片的次数；"绿色"代表汉字全部都正确翻开卡片；"红色"代表至少有一次未正确翻开卡片。)"
            : R"("数字"代表书写次数；"绿色"代表正确写完这个汉字；"红色"代表未正确写完这个汉字。)";
    make<CommTsDlg>(text, "结果说明")->popUpScene(this);
}

void BiyibiGameOverScene::askForRematch()
{
    // A person gets a direct request. A robot's answer is made up on this side, in one way while
    // the nearby list is open and in another without it. With the list open but the connection
    // down, nothing is sent and the screen stays.
    if (!MatchPlayer::isRobot(BiyibiScene::_opponentId)) {
        BiyibiScene::expectMatch(BiyibiScene::_opponentId);
        _socket->pkRequest(BiyibiScene::_opponentId);
    } else if (!getScene<BiyibiNearPK>()) {
        askRandomRobot(*_socket);
    } else if (_socket->isConnect()) {
        askNearbyRobot(*_socket);
    } else {
        return;
    }
    endScene();
    Global::alert("已向对方发送挑战，等待对方回应....");
}
