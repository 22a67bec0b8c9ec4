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
    /// Where Enter acts: the two buttons side by side, the way back and the rematch on its right, and the rows of
    /// the result above them, which it explains.
    enum class Choice { Back, Rematch, Rows };
    void choose(Choice choice);

    BiyibiResultInfo _resultInfos;
    Ref<SocketClient> _socket;
    Choice _choice = Choice::Rematch;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    Ref<Node> _rows;
};
