#pragma once

#include "app/games/GamePage.h"
#include "app/games/Torch.h"

/// 照一照: a character stands in a dark room, and the child looks at it through a movable spot of light.
class GlassPageTV : public GamePage {
public:
    GlassPageTV();

    void keyHandle(const KeyEvent& e) override;

protected:
    void setUpBoard() override;
    bool prepareQuestion() override;

private:
    void press(const Node* target);
    void release(const Node* target);
    void letGo(const Node* target);
    void followLight();
    void reveal();

    Ref<Node> _light;
    Ref<Clip> _sizeBtn;
    Ref<Clip> _redBtn;
    Ref<Node> _layer;
    Ref<Node> _character;
    std::optional<Torch> _torch;
    double _knobTop = 0;
};
