#pragma once

#include "app/match/MatchScene.h"

/// Shows how this kind of match is played, and with which characters.
class BiyibiTishiScene : public MatchScene {
public:
    explicit BiyibiTishiScene(Ref<SocketClient> socket);

protected:
    void completeHandler() override;
};
