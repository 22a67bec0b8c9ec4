#pragma once

#include "entity/BetweenInfo.h"
#include "ui/BaseUI.h"

/// A bar that shows how far a video is and which of its segments will play. Pressing, dragging and releasing it
/// send UPDATE_PROGRESS_START, UPDATE_PROGRESS and UPDATE_PROGRESS_END; the last two carry the progress as an int.
class SeekBar : public BaseUI {
public:
    /// The progress of a full bar.
    static constexpr int MAX = 1000;

    SeekBar(int w, int h);

    int progress() const { return _progress; }
    /// Sends no event.
    void setProgress(int progress);
    /// Marks the visible segments of a video that lasts `totalTime` milliseconds.
    void setBetweenList(const QList<BetweenInfo>& segments, int totalTime);

private:
    void followPointer(const PointerEvent& e);

    Ref<Node> _track;
    Ref<Node> _fill;
    Ref<Clip> _seekPoint;
    int _progress = 0;
    bool _isDragging = false;
};
