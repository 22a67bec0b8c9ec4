/*
 * Declares the mosaic game as a GamePage, with the state of one round: the ink, the countdown and
 * the cards.
 */
#pragma once

#include "app/games/AnswerCards.h"
#include "app/games/GamePage.h"
#include "app/games/InkMap.h"
#include "platform/display/Picture.h"

/// 猜一猜: a mosaic sharpens against the clock; the child stops it and picks the character among four.
class GuessPageTV : public GamePage {
public:
    GuessPageTV();

protected:
    void setUpBoard() override;
    bool prepareQuestion() override;
    void beginQuestion(bool isFirst) override;

private:
    void release(const PointerEvent& e);
    void startCountdown();
    void tick();
    void showSecond();
    void showCounter(int seconds);
    void stopCountdown();
    void stop();
    void timeUp();
    void pick(const Node* target);
    void showAnswer();

    Ref<Clip> _stopBtn;
    Ref<Clip> _seconds;
    Ref<TextField> _counterText;
    Ref<Node> _pictures;
    Ref<Picture> _mosaic;
    std::optional<AnswerCards> _cards;

    InkMap _ink;
    // Tells the first release, which starts the round, from later ones.
    bool _hasStarted = false;
    // Seconds counted so far, without paused ones; it sets the block size.
    int _ticks = 0;
    Task _countdown;
};
