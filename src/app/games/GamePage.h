#pragma once

#include "app/games/QuestionList.h"
#include "ui/BaseScene.h"
#include "utils/store/AppRuningInfo.h"

/// What the four character games share: opening and closing, hints, BACK, and the walk through the studied
/// characters, from the last of the list to the first, with the offer to go through them again.
class GamePage : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;
    void resume() override;

    /// The character now asked about.
    const GameQuestion& question() const { return _questions.at(_index); }

protected:
    /// The frames of a button.
    static constexpr int AT_REST = 1;
    static constexpr int PRESSED = 2;

    struct Game {
        QString movie;
        UsageColumn countColumn;
        UsageColumn timeColumn;
        QString firstHint;
    };

    explicit GamePage(Game game);

    /// Gets the board into `_rootMC` and calls completeHandler(). By default the board is the game's movie.
    virtual void loadBoard() { loadSwf(_game.movie); }
    /// Takes hold of the board's parts; called once.
    virtual void setUpBoard() = 0;
    /// Lays the board out for question(). False skips a character that the game cannot ask about.
    virtual bool prepareQuestion() = 0;
    /// The child may begin: with the first question after the opening, with the others at once.
    virtual void beginQuestion(bool /*isFirst*/) {}

    void load() override;
    void unload() override;
    void completeHandler() override;

    const QuestionList& questions() const { return _questions; }
    /// Goes on to the next character, or to the end of the list.
    void nextQuestion();

    void showHint(const QString& text, const QString& tone = {});
    /// Shows the hint in a few seconds, in place of one armed before.
    void armHint(const QString& text, const QString& tone = {});
    void disarmHint() { _pendingHint.cancel(); }
    /// The child has acted: ends the hint, shown or armed, and whatever tone is being spoken.
    void dismissHint();

    /// Speaks a tone that the game waits for. One that is cut off by a pause is spoken again afterwards.
    void speakThen(const QString& tone, Action then);
    /// Plays a symbol once over the page. The child may leave meanwhile.
    void playAnimation(const QString& symbol, Action then);

    /// Whether the child may act.
    bool _keyActivity = false;
    /// Whether the child may leave although it may not act.
    bool _isGameover = false;

private:
    void askFrom(int index);
    bool prepareFrom(int index);
    void endOfList();
    void offerReview();
    void speakAwaitedTone();
    void playGuide(const QString& symbol, QPoint position, double scale);

    Game _game;
    QuestionList _questions;
    int _index = 0;
    bool _reviewBoo = false;
    Task _pendingHint;
    QString _awaitedTone;
    Callback<> _afterTone;
};
