/*
 * Paints a rounded backing and one free pill per slot straight into the node's graphics; each
 * later mark is painted over its free pill, so nothing is cleared or redrawn.
 */
#include "ui/match/GameProgress.h"

#include "ui/Palette.h"

namespace {

constexpr quint32 FREE = 0xEEEEEE;
constexpr quint32 RIGHT = 0x22FF22;
constexpr quint32 WRONG = 0xFF2222;
constexpr double RIM = 6;
constexpr double GAP = 1.5;

} // namespace

GameProgress::GameProgress(int w, int h, int slots) : BaseUI(w, h), _slots(slots)
{
    setName("progress");
    graphics().fillRect(QRectF(-RIM, -RIM, w + 2 * RIM, h + 2 * RIM), rgb(Palette::INK), std::min(w, h) / 2.0 + RIM);
    for (int i = 0; i < slots; ++i)
        paintSlot(i, FREE);
}

void GameProgress::setProgress(bool isTrue)
{
    if (_marks.size() == _slots)
        return;
    paintSlot(_marks.size(), isTrue ? RIGHT : WRONG);
    _marks << isTrue;
}

void GameProgress::paintSlot(qsizetype index, quint32 color)
{
    // A bar 300 wide and 20 high with 10 slots has a step of 30, so slot 2 runs from 61.5 to 88.5.
    const double step = static_cast<double>(std::max(_width, _height)) / _slots;
    const double start = static_cast<double>(index) * step + GAP;
    const double length = step - 2 * GAP;
    const QRectF slot =
        _width > _height ? QRectF(start, 0, length, _height) : QRectF(0, _height - start - length, _width, length);
    graphics().fillRect(slot, rgb(color), std::min(_width, _height) / 2.0);
}
