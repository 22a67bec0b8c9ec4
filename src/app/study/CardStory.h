#pragma once

#include "entity/Rows.h"
#include "platform/movie/Clip.h"

/// The spoken story of the card on the card page: looks it up, downloads it once, and plays it.
/// It lies within the story button, whose look follows its state.
class CardStory : public Node {
public:
    explicit CardStory(Clip& button) : _button(button) {}

    /// Turns to that card's story, and forgets the one before.
    void getCardStory(const CardRow& card);
    /// Plays the story, if one is known, after downloading it if need be.
    void DownloadCardStory();

    bool isPlaying() const { return _button.currentFrame() == PLAYING; }
    /// Whether a story is known, so that the button, no longer grey, can act.
    bool isKnown() const { return _button.currentFrame() != UNKNOWN; }
    void stopCardStory();
    /// A story that is still on its way will not start by itself.
    void keepQuiet() { _isWanted = false; }
    /// Whether a story that ends starts again.
    void setRepeating(bool repeating) { _isRepeating = repeating; }

private:
    /// The frames of the button.
    enum State { UNKNOWN = 1, AVAILABLE, PLAYING };

    void download();
    void playCardStoy();

    Clip& _button;
    QString _file;
    QString _url;
    Task _lookUp;
    bool _isDownloading = false;
    bool _isWanted = false;
    bool _isRepeating = false;
};
