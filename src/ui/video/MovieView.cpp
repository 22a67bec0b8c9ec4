/*
 * Carries a movie from its address to the screen: fetch clears the view and reads the cached file
 * or downloads it, open turns the bytes into a movie, and show puts it in place. A download with a
 * cache path goes to disk first and is then read back the same way as a cached file; without a
 * path the bytes stay in memory. Both ways end in open or fail, which report to the owner. A
 * derived class steps in through unpack and movieShown. Calling reset gives up whichever step is
 * under way.
 */
#include "ui/video/MovieView.h"

#include "platform/core/Files.h"
#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"
#include "ui/dialog/SwfFullDlg.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"

#include <QFile>

namespace {

/// The share of the view's height that the loading picture may take.
constexpr double PICTURE_SHARE = 0.62;

} // namespace

MovieView::MovieView(int w, int h, Look look) : BaseUI(w, h), _look(std::move(look))
{
    if (_look.showsLoading)
        showStatus({}, {});
}

bool MovieView::fetch(const QString& url, const QString& cachePath, const Callback<bool>& loadComplete)
{
    if (_width <= 0 || _height <= 0)
        return false;
    // Has to precede the assignments below, since it clears _loadComplete. An earlier load still
    // under way is dropped without a report.
    reset();
    _cachePath = cachePath;
    _loadComplete = loadComplete;
    showStatus("LoadingPic", {});
    // Needs the text field that showStatus has just made; in a view that shows no loading there is
    // none, and the call does nothing.
    showProgress(0);
    if (!cachePath.isEmpty() && files::exists(cachePath)) {
        cacheFound();
        readCache();
    } else {
        download(url);
    }
    return true;
}

void MovieView::download(const QString& url)
{
    const bool inMemory = _cachePath.isEmpty();
    const auto ended = [this, inMemory](DLFile::Status status) {
        // Taken out before open runs: the owner's callback in there may load or unload, and either
        // destroys _download.
        QByteArray bytes = std::exchange(_download->_rangeStream, {});
        if (status != DLFile::SUCCESS)
            fail();
        else if (inMemory)
            open(std::move(bytes));
        else
            readCache();
    };
    _download.emplace(owned(ended), inMemory);
    _download->_progressFun = owned([this](qint64 received, qint64 total) {
        // 300 of 1200 bytes give 25. While the total is unknown the text stays at 0 percent.
        showProgress(total > 0 ? static_cast<int>(received * 100 / total) : 0);
    });
    _download->load(url, _cachePath);
}

void MovieView::readCache()
{
    // A file that cannot be read arrives in open as an empty array, and so takes the same path as
    // any other content.
    _reading = files::readLater(
        _cachePath, owned([this](std::optional<QByteArray> file) { open(std::move(file).value_or(QByteArray())); }),
        Http::MAX_BODY);
}

void MovieView::open(QByteArray file)
{
    if (const auto movie = Movie::fromBytes(unpack(std::move(file)))) {
        show(*movie);
        movieShown();
        // Comes last because the owner may unload the view or start another load from within this
        // call.
        _loadComplete.finish(true);
        return;
    }
    if (!_cachePath.isEmpty())
        QFile::remove(_cachePath);
    fail();
}

void MovieView::show(const Movie& movie)
{
    removeChildren();
    setBackground(Palette::BLACK);

    _swfMC = movie.createRoot();
    // Each axis has its own factor, so the movie fills the view even if its proportions differ:
    // 550 by 400 in a view of 1100 by 600 is scaled by 2 and 1.5. The leading 1.0 keeps the
    // division from being done in whole numbers.
    _swfMC->setScale(1.0 * _width / movie.size().width(), 1.0 * _height / movie.size().height());
    // The names of a downloaded movie's children must not be taken for the app's own buttons.
    _swfMC->setPointerMode(PointerMode::Ignored);
    addChild(_swfMC);
    // Holds the movie on its last frame instead of letting it run round to the first.
    listen(*_swfMC, Clip::Advanced, [this] {
        if (_swfMC->isAtEnd())
            _swfMC->stop();
    });

    // The mask cuts off whatever the movie draws outside the view's rectangle.
    const auto opening = make<Node>();
    opening->graphics().fillRect(QRectF(0, 0, _width, _height), Qt::black);
    setMask(opening);
}

void MovieView::fail()
{
    showStatus("LoadFailedPic", _look.failureText);
    _loadComplete.finish(false);
}

void MovieView::showStatus(const QString& picture, const QString& text)
{
    if (!_look.showsLoading)
        return;
    removeChildren();
    const auto placeholder = makeSymbol("LoadBg");
    placeholder->setSize(_width, _height);
    addUI(placeholder);

    if (!picture.isEmpty()) {
        const auto art = makeSymbol(picture);
        // In a view 400 high the picture may take 248, so one 496 high is halved, while one 200
        // high keeps its size.
        art->setScale(std::min(1.0, _height * PICTURE_SHARE / art->height()));
        addUI(art, CENTER, CENTER);
    }

    _text = BaseSprite::createTextHz(text, _look.textSize, Palette::WHITE);
    _text->setBox({1.0 * _width, 2.0 * _look.textSize, false, VerticalAlign::Middle, Overflow::Shrink});
    addUI(_text, 0, _height - _text->height());

    for (const auto& part : children())
        part->setPointerMode(PointerMode::Part);
}

void MovieView::showProgress(int percent)
{
    if (_text)
        _text->setText(QString("正在加载%1%").arg(percent));
}

void MovieView::setRunning(bool running)
{
    if (!_swfMC)
        return;
    _swfMC->setFrozen(!running);
    if (running && !_swfMC->isAtEnd())
        _swfMC->play();
    else
        _swfMC->stop();
}

void MovieView::swfFull()
{
    // While the dialog is open this call only asks it to close; the listener below then clears
    // _fullDlg and tells the derived class.
    if (const auto open = _fullDlg.lock()) {
        open->endScene();
        return;
    }
    const auto dialog = make<SwfFullDlg>(ref<BaseUI>());
    // Set before fullChanged is called, and cleared before it on leaving, so that isFull already
    // gives the new state there.
    _fullDlg = dialog;
    listen(*dialog, CustomEvent::EXIT_SCENE, [this] {
        _fullDlg.reset();
        fullChanged();
    });
    dialog->startScene();
    fullChanged();
}

void MovieView::unload()
{
    if (_width <= 0 || _height <= 0)
        return;
    if (isFull())
        swfFull();
    reset();
    SoundPlayer::stop();
    BgSoundPlayer::stop();
}

void MovieView::reset()
{
    // The callback goes first, so nothing that happens while the rest is torn down reaches the
    // owner.
    _loadComplete = {};
    _download.reset();
    _reading.cancel();
    removeChildren();
    graphics().clear();
    _swfMC.reset();
    _text.reset();
    _isPlaying = false;
}
