#pragma once

#include "app/match/MatchScene.h"
#include "entity/BiyibiResultInfo.h"
#include "inter/IGhost.h"

class MatchRounds;

/// The match itself, of either kind. The two sides play apart and may finish in either order;
/// whichever comes second leads to the result screen. A ghost plays for a robot account.
class BiyibiGameScene : public MatchScene {
public:
    /// `datas` are the six match characters.
    BiyibiGameScene(QStringList datas, Ref<SocketClient> socket);

    /// Quits.
    void pause() override;
    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void completeHandler() override;
    void unload() override;

private:
    void startGhost();
    void listenToOpponent();
    void gameOver();
    void sendResult();
    void waitForOpponent();
    void opponentComplete();

    QStringList _hzs;
    BiyibiResultInfo _resultInfos;
    Ref<MatchRounds> _rounds;
    std::unique_ptr<IGhost> _ghostLogic;
    bool _isGameOver = false;
    /// With or without a result.
    bool _oppoentComplete = false;
};
