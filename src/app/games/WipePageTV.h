/*
 * Declares the scratching game, whose pointer handlers share one cover count and one mask for the
 * current question.
 */
#pragma once

#include "app/games/GamePage.h"
#include "app/games/ScratchCover.h"

/// 刮一刮: the child scratches the cover off a character.
class WipePageTV : public GamePage {
public:
    WipePageTV();

protected:
    void setUpBoard() override;
    bool prepareQuestion() override;
    void beginQuestion(bool isFirst) override;

private:
    bool acceptsPointer() const;
    void press(const PointerEvent& e);
    void release(const PointerEvent& e);
    void scratch();
    void judge();
    void reveal();

    Ref<Clip> _autoBtn;
    Ref<Node> _hand;
    Ref<Node> _layer;
    // The mask of _layer: the circles drawn here are the places where the character shows.
    Ref<Node> _scratches;
    std::optional<ScratchCover> _cover;
    bool _isHeld = false;
    bool _hasScratched = false;
};
