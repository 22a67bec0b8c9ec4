#pragma once

#include "app/games/GamePage.h"
#include "support/AppRig.h"

/// The app on its main menu, with the moves of a child who plays the finder and the games.
class GameRig : public AppRig {
public:
    static constexpr QPointF MIDDLE{640, 360};

    explicit GameRig(Options options = {});

    /// Opens a page and waits for the end of its opening.
    template <class Page>
    Ref<Page> start()
    {
        auto page = open<Page>();
        waitWhileShown("Zhuang");
        return page;
    }
    void waitUntilShown(const QString& path);
    void waitWhileShown(const QString& path);

    /// The text of the hint box; empty while none shows.
    QString hint() const;
    /// Waits for a hint box and taps it away.
    void closeHint();

    /// Taps keys of the finder, like "l ü 4".
    void spell(const QString& keys);

    /// Scratches the wipe game's cover in level strokes, down to `bottom`.
    void scratchDownTo(double bottom);
    /// Starts the guess game's countdown.
    void startCountdown();
    /// Presses a red button and waits until the answer cards lie open.
    void turnCards(const QString& redButton);
    /// Taps the card with that character, or one without it.
    void pickCard(const QString& hz, bool matching = true);
    /// What the shake game wants to hear about `hz`.
    static QString otherHalf(const QString& hz);
};
