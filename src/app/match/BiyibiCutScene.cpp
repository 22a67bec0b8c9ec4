/*
 * Plays the movie that introduces both players, waits one second after its end, then hands the
 * characters and the connection on to the match scene.
 */
#include "app/match/BiyibiCutScene.h"

#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiScene.h"
#include "app/match/MatchArt.h"
#include "app/match/MatchPlan.h"
#include "ui/Global.h"

BiyibiCutScene::BiyibiCutScene(Ref<SocketClient> socket) : MatchScene("data/swf_ui/biyibi_cutscene", std::move(socket))
{}

void BiyibiCutScene::completeHandler()
{
    MatchScene::completeHandler();
    showBtn(false, false, true);
    const auto mc = _rootMC->child("mc");
    MatchArt::showPlayers(*mc, "lefthead", "righthead");
    MatchArt::showNames(*mc, "user/user_name", "opponent/opponent_name");
    whenPlayed([this] { after(1s, [this] { startGame(); }); });
}

void BiyibiCutScene::startGame()
{
    const QStringList hzs = BiyibiScene::_pkStudyHz.split("", Qt::SkipEmptyParts);
    // Any other count ends the scene with an alert instead of a match; an empty string, for one,
    // gives an empty list here.
    if (hzs.size() == MatchPlan::CHARACTERS) {
        goOn(make<BiyibiGameScene>(hzs, _socket));
    } else {
        endScene();
        Global::alert("数据初始化错误");
    }
}
