#pragma once

#include "entity/BiyibiResultInfo.h"
#include "net/SocketClient.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

/// Shows how a match went, enters it in the day's record and offers a rematch, whose answer goes to the lobby.
class BiyibiGameOverScene : public BaseScene {
public:
    BiyibiGameOverScene(BiyibiResultInfo resultInfos, Ref<SocketClient> socket);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void completeHandler() override;
    void unload() override;

private:
    void showResult();
    void recordWin();
    void recordLoss();
    void playGuide(const QString& guide, QPoint position);
    void explainRows();
    void askForRematch();
    void chooseRematch(bool isRematch);

    BiyibiResultInfo _resultInfos;
    Ref<SocketClient> _socket;
    /// Where Enter acts: on the rematch, or on the way back beside it.
    bool _choosesRematch = true;
    Ref<FocusRing> _focusRing = make<FocusRing>();
};
