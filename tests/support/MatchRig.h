#pragma once

#include "support/AppRig.h"

class GameCard;

/// The app, with a child who knows how to play the two-player game.
class MatchRig : public AppRig {
public:
    static constexpr const char* NICKNAME = "小虎";

    using AppRig::AppRig;

    /// From the launch, by way of the menus, until the lobby has its connection.
    void enterLobby(int type);

    template <class Scene>
    void waitFor(Millis limit = 30s)
    {
        waitUntil([this] { return isOpen<Scene>(); }, limit);
        settle();
    }
    /// Skips the toasts before it.
    void waitForToast(const QString& text, Millis limit = 30s);
    QString textOf(const QString& path) { return find<TextField>(path)->text(); }
    /// The lobby's wins and losses, like "2:1".
    QString dayRecord() { return textOf("success") + ':' + textOf("faile"); }

    // The card match.

    std::vector<Ref<GameCard>> cards();
    /// Turns the first card and its partner, or a card that is not, and waits until the board takes taps again.
    void turnTwoCards(bool arePair);
    void playCardRound();

    // The writing match.

    void catchCharacter();
    void traceStroke(int index);
    void writeCharacter();

    /// From the intro until the child's last round has ended, without a mistake.
    void playMatch();
};
