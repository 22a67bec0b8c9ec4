/*
 * Places the time text at the right edge, gives the seek bar the width that is left, and updates
 * both together from one pair of times.
 */
#include "ui/video/VideoController.h"

#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "utils/helpers/TimeUtil.h"

namespace {

constexpr int TEXT_SIZE = 22;
constexpr int GAP = 10;

QString timeText(int current, int total)
{
    return TimeUtil::minutesAndSeconds(current, "%1:%2") + '/' + TimeUtil::minutesAndSeconds(total, "%1:%2");
}

} // namespace

VideoController::VideoController(int w, int h)
    : BaseUI(w, h),
      _timeText(BaseSprite::createTextEng(timeText(0, 0), TEXT_SIZE, false, Align::Center, Palette::WHITE))
{
    _timeText->setName("time");
    _timeText->setVerticalAlign(VerticalAlign::Middle);
    addUI(_timeText, w - _timeText->width(), CENTER);
    _seekBar = add<SeekBar>(static_cast<int>(w - _timeText->width() - GAP), h);
}

void VideoController::showTime(int current, int total)
{
    _timeText->setText(timeText(current, total));
    // 15000 of 60000 ms gives 250. In 32 bits the product would overflow beyond 2147483 ms, about
    // 36 minutes.
    _seekBar->setProgress(total > 0 ? static_cast<int>(qint64{SeekBar::MAX} * current / total) : 0);
}
