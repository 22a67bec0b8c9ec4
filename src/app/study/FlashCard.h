#pragma once

#include "platform/movie/Clip.h"

/// The card in the middle of the review: it shows a text or a picture, turns over, and fades between the two.
/// It lies within the clip that draws the card, and moves that clip.
class FlashCard : public Node {
public:
    explicit FlashCard(Clip& txtSp) : _txtSp(txtSp) {}

    /// On a card that suits its length.
    void displayText(const QString& text);
    void displayPicture(const QByteArray& bytes);
    bool showsPicture() const { return _showsPicture; }

    /// Calls `swap` when the card stands edge-on.
    void turn(Action swap, Action done);
    /// Fades out what it shows and fades `text` in.
    void startFlip(const QString& text, Action done);

private:
    /// Calls `look` on each frame with how far the change is from its middle: from 1 down to 0, and up again.
    void change(std::function<void(double)> look, Action swap, Action done);

    Clip& _txtSp;
    bool _showsPicture = false;
    Task _change;
};
