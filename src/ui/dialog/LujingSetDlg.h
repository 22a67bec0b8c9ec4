#pragma once

#include "entity/BetweenInfo.h"
#include "ui/dialog/BaseDialog.h"

/// Lets the user choose one of the three learning paths. Each time it stores one it sends LUJINGMODE_SET.
class LujingSetDlg : public BaseDialog {
public:
    /// The segments of each path, counted from 1.
    static inline const QList<int> _MODE1_ARRAY{1, 5, 9, 11, 14};
    static inline const QList<int> _MODE2_ARRAY{1, 5, 7, 14};
    static inline const QList<int> _MODE3_ARRAY{12, 13, 14};

    /// The video's length in milliseconds, and its segments.
    LujingSetDlg(int totalTime, QList<BetweenInfo> segments);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void clickUp(const PointerEvent& e) override;

private:
    QString lengthOf(int path) const;
    void redraw();
    void store();

    int _totalTime;
    QList<BetweenInfo> _segments;
    int _chosen; ///< Counted from 0.
    int _focus;  ///< A path, or the OK button after them.
    Ref<Clip> _mc;
};
