#pragma once

#include "ui/video/MovieView.h"

/// Shows one character's video, which the server and the cache hold enciphered. Times are in milliseconds.
class EncSprite : public MovieView {
public:
    /// The story icon was tapped.
    static constexpr EventType<> PLAYSTORY{"playStory"};

    EncSprite(int w, int h);

    /// `ver` selects the server's folder. With `hasstory` an icon appears once the server has told the character's
    /// story. False, and nothing is shown, when the character has no video. It may be called again after a failure.
    bool load(const QString& hz, const Callback<bool>& loadComplete = {}, int ver = 0, bool hasstory = false);
    /// Gives the background music back if the video took it.
    void unload() override;

    void play();
    void stop();
    /// Plays on from there if it is playing. A time beyond the end is ignored.
    void seek(int time);
    /// Holds the videos of all views where they are; they still count as playing.
    static void stopAll();

    // Without a movie these are 0 and false.
    int getCurTime() const;
    int getTotalTime() const;
    bool isAtEnd() const { return movie() && movie()->isAtEnd(); }

    QString _hz;
    /// The character's story; empty until it has arrived.
    QString _hzContent;

    /// Null until the story has arrived.
    const Ref<Clip>& storyIcon() const { return _storyIcon; }
    /// As a tap on the story icon.
    void playStory();

private:
    void cacheFound() override { showProgress(100); }
    QByteArray unpack(QByteArray file) const override;
    void movieShown() override;
    void fullChanged() override;

    void askForStory();
    void showStoryIcon();
    void removeHand();

    bool _hasStory = false;
    bool _hasPausedMusic = false;
    Task _storyRequest;
    Ref<Clip> _storyIcon;
    Ref<Clip> _hand;
};
