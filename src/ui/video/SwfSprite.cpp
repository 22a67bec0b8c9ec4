/*
 * Plays a downloaded movie once and hands the sound over between it and the background music. The
 * flag _isPlaying guards both directions, so repeated calls of play or stop have no further
 * effect. While the movie plays, a watch looks at it every frame and calls stop at the end, which
 * gives the music back.
 */
#include "ui/video/SwfSprite.h"

#include "ui/AppRoot.h"
#include "ui/Global.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/storage/AppFile.h"

namespace {

constexpr int TEXT_LINES_PER_HEIGHT = 12;

} // namespace

SwfSprite::SwfSprite(int w, int h, bool bShowLoading)
    : MovieView(w, h, {h / TEXT_LINES_PER_HEIGHT, "视频加载失败", bShowLoading})
{}

bool SwfSprite::load(const QString& url, const Callback<bool>& loadComplete, bool bNoCreateFile)
{
    // The watch uses movie() without a null test, so it has to end before fetch drops the old
    // movie.
    _watch.cancel();
    return fetch(url, bNoCreateFile ? QString() : AppFile::getSwfFile(url), loadComplete);
}

void SwfSprite::movieShown()
{
    // A movie that arrives in the background waits for its owner to resume.
    if (AppRoot::_activity)
        play();
    else
        setRunning(false);
}

void SwfSprite::play()
{
    // Without a movie the flag is not touched, so a later call can still start playing.
    if (!movie() || std::exchange(_isPlaying, true))
        return;
    Global::keepAwake(true);
    BgSoundPlayer::pause();
    // setRunning does not start a movie that stands at its end, so the rewind has to come first.
    if (movie()->isAtEnd())
        movie()->stopAt(1);
    setRunning(true);
    _watch = everyFrame([this] {
        if (movie()->isAtEnd())
            stop();
    });
}

void SwfSprite::stop()
{
    if (!std::exchange(_isPlaying, false))
        return;
    _watch.cancel();
    setRunning(false);
    giveMusicBack();
}

void SwfSprite::unload()
{
    // Remembered here because the base class clears the flag. It also stops the music, so giving
    // that back has to wait until afterwards.
    const bool wasPlaying = _isPlaying;
    _watch.cancel();
    MovieView::unload();
    if (wasPlaying)
        giveMusicBack();
}

void SwfSprite::giveMusicBack()
{
    if (AppRoot::_activity) {
        Global::keepAwake(false);
        BgSoundPlayer::replay();
    }
}
