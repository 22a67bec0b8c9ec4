#pragma once

#include "app/games/AnswerCards.h"
#include "app/games/GamePage.h"

/// 摇一摇: a lottery machine draws half of a word, and the child picks the other half among four.
class ShakePageTV : public GamePage {
public:
    ShakePageTV();

protected:
    void loadBoard() override;
    void setUpBoard() override;
    bool prepareQuestion() override;
    void beginQuestion(bool isFirst) override;
    void unload() override;

private:
    bool canDraw() const;
    void draw();
    void showQuestion();
    Ref<Node> slot(int position) const;
    void fillSlot(int position);
    void pick(const Node* target);
    void countRightPick();

    Ref<Clip> _machineMc;
    Ref<Clip> _shakeBtn;
    std::optional<AnswerCards> _cards;
    std::optional<WordQuestion> _word;
    int _streak = 0;
};
