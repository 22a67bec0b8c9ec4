#pragma once

#include "net/SocketClient.h"
#include "ui/BaseScene.h"

/// A link in the chain of a match: intro, versus, the match itself. To leave one is to quit, which tells the
/// opponent and counts as a loss. One that ends without going on brings the lobby back.
class MatchScene : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;
    /// Sends BACK.
    void pause() override;
    Role role() const override { return Role::Match; }

protected:
    MatchScene(QString movie, Ref<SocketClient> socket) : _socket(std::move(socket)), _movie(std::move(movie)) {}

    void load() override;
    void unload() override;
    /// Asks before it quits.
    void backBtnClick() override;

    /// Calls `action` when the movie's clip `mc` has played to its end.
    void whenPlayed(Action action);
    /// Starts `next` in this scene's place.
    void goOn(const Ref<BaseScene>& next);
    void quit();

    Ref<SocketClient> _socket;

private:
    QString _movie;
    bool _goesOn = false;
};
