#pragma once

#include "ui/video/SeekBar.h"

/// The bar under a video: a seek bar, and the time to its right.
class VideoController : public BaseUI {
public:
    VideoController(int w, int h);

    SeekBar& seekBar() const { return *_seekBar; }
    /// Sets the time text and the progress, from milliseconds.
    void showTime(int current, int total);

private:
    Ref<TextField> _timeText;
    Ref<SeekBar> _seekBar;
};
