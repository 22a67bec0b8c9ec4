#pragma once

#include "app/match/MatchScene.h"

/// Shows the two players face to face, and starts the match if the server has named six characters for it.
class BiyibiCutScene : public MatchScene {
public:
    explicit BiyibiCutScene(Ref<SocketClient> socket);

protected:
    void completeHandler() override;

private:
    void startGame();
};
