/*
 * Finds, fetches and plays the story of a card, with the button's frame as its state. A story in
 * the cache is available at once; otherwise the server is asked for its address, and the first
 * press downloads the file and plays it on arrival.
 */
#include "app/study/CardStory.h"

#include "platform/core/Files.h"
#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "utils/download/DLFile.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/storage/AppFile.h"
#include "utils/web/PostPHP.h"

#include <list>

namespace {

/// Downloads outlive the page that began them, so that their stories still reach the cache.
struct Downloads {
    std::list<DLFile> files;
};

} // namespace

void CardStory::getCardStory(const CardRow& card)
{
    _file = AppFile::getCardStoryFile(card.id);
    _url.clear();
    // A download begun for the previous card may still end; it must not start a story on this one.
    _isWanted = false;
    // A late answer for the previous card would otherwise set its address here.
    _lookUp.cancel();
    if (files::exists(_file)) {
        _button.stopAt(AVAILABLE);
        return;
    }
    _button.stopAt(UNKNOWN);
    const PostPHP::Handler answered = owned([this](const PostPHP& request) {
        // Without a usable path the button stays at UNKNOWN, and DownloadCardStory ignores it.
        if (const QString path = request.text("snd_url"); request.isAccepted() && !path.isEmpty()) {
            _url = Global::STR_APPLINK_URL_PLIX_UPLOAD + path;
            _button.stopAt(AVAILABLE);
        }
    });
    _lookUp = answered.task();
    make<PostPHP>(answered)->GetCardStory(card.hz);
}

void CardStory::DownloadCardStory()
{
    if (_button.currentFrame() != AVAILABLE)
        return;
    if (files::exists(_file))
        playCardStoy();
    else if (_isDownloading)
        Global::alert("正在加载故事，请稍候...");
    else
        download();
}

void CardStory::download()
{
    const auto ended = [this](DLFile::Status status) {
        _isDownloading = false;
        if (status == DLFile::SUCCESS && _isWanted)
            playCardStoy();
    };
    _isDownloading = true;
    _isWanted = true;
    auto& downloads = perRun<Downloads>().files;
    // Ended downloads are removed when the next begins; in a std::list those still running keep
    // their place in memory.
    downloads.remove_if([](const DLFile& file) { return !file.isRunning(); });
    downloads.emplace_back(owned(ended)).load(_url, _file);
    Global::alert("正在加载故事...");
}

void CardStory::playCardStoy()
{
    _button.stopAt(PLAYING);
    SoundPlayer::playSound(_file, owned([this] {
                               if (_isRepeating)
                                   playCardStoy();
                               else
                                   _button.stopAt(AVAILABLE);
                           }));
}

void CardStory::stopCardStory()
{
    // The player is shared with the card's sounds, so it is stopped only if the story is what
    // plays.
    if (isPlaying()) {
        SoundPlayer::stop();
        _button.stopAt(AVAILABLE);
    }
}
