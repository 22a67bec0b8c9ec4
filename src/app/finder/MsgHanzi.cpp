/*
 * Shows one found character in a dialog and lets the child hear it, watch its cartoon, see its
 * strokes or step to its neighbours. _num is the index of the current character, and each step
 * fills the dialog anew for it. Touch and keys meet in the same few methods: swipes and the left
 * and right keys step, while a tap on the cartoon button is passed on as Enter. The spoken
 * syllable stays the same throughout, as it is the one that was searched for.
 */
#include "app/finder/MsgHanzi.h"

#include "app/video/HanZiStrokesPage.h"
#include "app/video/VideoTV.h"
#include "ui/AppStyle.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/CardInfo.h"
#include "utils/store/DataUtil.h"

namespace {

constexpr int SIZE = 50;
constexpr int HZSIZE = 280;
constexpr int CZSIZE = 65;

constexpr int WITH_CARTOON = 1;
constexpr int WITHOUT_CARTOON = 3;
constexpr int AT_REST = 1;
constexpr int PRESSED = 2;

} // namespace

// The number must be a valid index of the list, because load reads that character without a check.
MsgHanzi::MsgHanzi(QStringList arr, int num, QString noTonePy)
    : _hanzi(std::move(arr)), _num(num), _noTonePy(std::move(noTonePy))
{}

void MsgHanzi::load()
{
    BaseDialog::load();
    _mc = makeSymbol("PlayHanzi");
    _mc->setName("mc");
    _mc->stopAll();
    addChild(_mc);
    // The areas and the texts let the pointer through to the clip, so that a tap on them counts as
    // a tap on _mc and speaks.
    for (const char* area : {"pinyin", "hanzi", "cizu"})
        _mc->child(area)->setPointerMode(PointerMode::Ignored);
    _texts = _mc->add<Node>();
    _texts->setPointerMode(PointerMode::Ignored);

    onPointer(Pointer::Down, [this](const PointerEvent& e) { showWritePressed(e.targetName() == "write_mc"); });
    // Letting go anywhere restores the button, even if the pointer has left it by then.
    onPointer(Pointer::Up, [this](const PointerEvent&) { showWritePressed(false); });
    // A click, so that a swipe which happens to end on a button does not press it as well.
    onPointer(Pointer::Click, [this](const PointerEvent& e) { release(e); });
    // A swipe to the left has a negative offset and so steps forward; a purely vertical one gives
    // 0, which step ignores.
    onPointer(Pointer::Swipe, [this](const PointerEvent& e) { step(-e.offset.x()); });
    initHanziInfo();
}

void MsgHanzi::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Back))
        endScene();
    else if (e.released(Key::Left))
        step(-1);
    else if (e.released(Key::Right))
        step(1);
    else if (e.released(Key::Enter))
        _hasVideo ? playVideo() : speak();
}

void MsgHanzi::release(const PointerEvent& e)
{
    // Enter plays the cartoon if there is one and speaks otherwise, so this button needs no test
    // of its own.
    if (e.targetName() == "playCartoon")
        Global::runKeyEvent(Key::Enter, Keyboard::Up);
    else if (e.target == _mc.get())
        speak();
    else if (e.targetName() == "write_mc")
        make<HanZiStrokesPage>(_hanzi.at(_num), _hanzi.at(_num))->startScene();
}

void MsgHanzi::showWritePressed(bool pressed)
{
    _mc->child<Clip>("write_mc/strokes")->stopAt(pressed ? PRESSED : AT_REST);
}

void MsgHanzi::step(int by)
{
    // Steps beyond either end are dropped and do not wrap around. This keeps _num a valid index
    // for every use of at.
    if (by == 0 || _num + by < 0 || _num + by >= _hanzi.size())
        return;
    _num += by;
    initHanziInfo();
}

void MsgHanzi::initHanziInfo()
{
    // Speaking comes first, so the syllable is heard even for a character without an entry.
    speak();
    const QString& hz = _hanzi.at(_num);
    const auto info = Global::_data->getHzInfo(hz);
    // Both an entry and a cartoon are required. The stroke order button goes by the same flag and
    // is hidden along with it.
    _hasVideo = info && Global::_data->hzExistEncInfo(hz);
    _mc->child<Clip>("playCartoon")->stopAt(_hasVideo ? WITH_CARTOON : WITHOUT_CARTOON);
    _mc->child("write_mc")->setVisible(_hasVideo);

    // The old texts are removed before the early return; otherwise a character without an entry
    // would show those of the one before.
    _texts->removeChildren();
    if (!info)
        return;
    addText("pinyin", info->pinyin, AppStyle::getPyFormat(SIZE, Align::Center, Palette::INK));
    addText("hanzi", hz, AppStyle::getHzFormat(HZSIZE));
    addText("cizu", info->ci, AppStyle::getHzFormat(CZSIZE, Align::Center, Palette::INK));
}

void MsgHanzi::addText(const QString& area, const QString& text, const TextFormat& format)
{
    // _texts is never moved within _mc, so the area's box gives the text its position as well as
    // its size.
    const QRectF box = _mc->child(area)->bounds();
    _texts
        ->add<TextField>(text, format,
                         TextBox{box.width(), box.height(), false, VerticalAlign::Middle, Overflow::Shrink})
        ->setPosition(box.topLeft());
}

void MsgHanzi::playVideo()
{
    // The whole list goes along with the current index. The character is marked as studied once
    // its cartoon is started, not when it ends.
    make<VideoTV>(_hanzi, _num, false)->startScene();
    CardInfo::markStudiedByHz(_hanzi.at(_num));
}

void MsgHanzi::speak() const
{
    SoundPlayer::playZi(_noTonePy);
}
