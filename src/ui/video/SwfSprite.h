#pragma once

#include "ui/video/MovieView.h"

/// Shows a movie of the web server, like the series or the brand movie. It plays once, in place of the
/// background music, and stops on its last frame.
class SwfSprite : public MovieView {
public:
    /// Without `bShowLoading` the view stays empty until its movie shows.
    SwfSprite(int w, int h, bool bShowLoading = true);

    /// With `bNoCreateFile` the cache is neither read nor written. False in a view without size.
    bool load(const QString& url, const Callback<bool>& loadComplete = {}, bool bNoCreateFile = false);
    bool isLoaded() const { return movie() != nullptr; }

    /// After the end it begins anew.
    void play();
    /// Gives the music back, unless the app is in the background.
    void stop();
    /// The music goes on afterwards only if the movie was playing.
    void unload() override;

private:
    void movieShown() override;
    static void giveMusicBack();

    Task _watch;
};
