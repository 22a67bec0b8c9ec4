#include "ui/dialog/FontStory.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/video/SwfSprite.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/sound/SoundPlayer.h"

void FontStory::load()
{
    BaseDialog::load();
    SoundPlayer::playEffect("great");
    _mc = makeSymbol("BackStory");
    _mc->setName("book");
    addUI(_mc);
    _mc->child<TextField>("hz_title")->setText(_hanzi);
    _mc->child<TextField>("hz_content")->setText(_hzStory);

    onPointer(Pointer::Swipe, [](const PointerEvent& e) {
        if (e.offset.x() != 0)
            Global::runKeyEvent(e.offset.x() < 0 ? Key::Right : Key::Left, Keyboard::Up);
    });
}

void FontStory::unload()
{
    BaseDialog::unload();
    closeSeries(); // First, because it gives the music back.
    BgSoundPlayer::stop();
}

void FontStory::clickUp(const PointerEvent& e)
{
    if (e.target == _series.get())
        closeSeries();
    else if (e.targetName() == "hmlVideo")
        openSeries();
    else if (e.targetName() == "pageBack")
        Global::runKeyEvent(Key::Left);
    else if (e.targetName() == "pageOn")
        Global::runKeyEvent(Key::Right);
    else
        BaseDialog::clickUp(e);
}

void FontStory::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Back)) {
        dispatch(COMPLETE_EVENT);
        endScene();
    } else if (_series && (e.released(Key::Left) || e.released(Key::Right))) {
        // The film covers the book: its pages stay where the child left them.
    } else if (e.released(Key::Left)) {
        turnPage(-1);
    } else if (e.released(Key::Right)) {
        turnPage(1);
    } else if (e.released(Key::Enter)) {
        // The remote's way to the one button of the book, and back from its film.
        if (_series)
            closeSeries();
        else
            openSeries();
    }
}

void FontStory::turnPage(int by)
{
    const int page = _mc->currentFrame() + by;
    if (page < 1 || page > _mc->totalFrames())
        return;
    _mc->stopAt(page);
    SoundPlayer::playEffect("touch");
}

void FontStory::openSeries()
{
    _series = add<SwfSprite>(Global::WIDTH, Global::HEIGHT);
    _series->setName("series");
    _series->setPointerMode(PointerMode::Whole);
    _series->load(Global::HML_VIDEO_URL);
}

void FontStory::closeSeries()
{
    if (const auto series = std::exchange(_series, nullptr)) {
        series->unload();
        series->removeFromParent();
    }
}

void FontStory::pause()
{
    BaseDialog::pause();
    if (_series)
        _series->stop();
}

void FontStory::resume()
{
    BaseDialog::resume();
    if (_series) {
        _series->play();
        BgSoundPlayer::pause();
    }
}
