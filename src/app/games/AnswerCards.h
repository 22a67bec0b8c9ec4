#pragma once

#include "app/games/Choices.h"
#include "platform/movie/Clip.h"

/// Works the cards `answer1` to `answer4` of a game's board.
class AnswerCards {
public:
    enum class Pick { None, Wrong, Right };

    explicit AnswerCards(Node& board);

    /// Lays all cards face down, where they cannot be picked.
    void reset();
    /// Turns them over to show the choices.
    void flip(const Choices& choices, const Callback<>& done);

    /// What a release on `target` picks. The card shows, and a voice says, whether it was right.
    Pick pick(const Node* target);

private:
    struct Card {
        Ref<Clip> clip;
        Ref<Node> label;
    };

    void showFace(int index, int frame, quint32 color);

    Node& _board;
    std::array<Card, Choices::COUNT> _cards;
    Choices _choices;
    Task _flipping;
};
