#pragma once

#include "ui/ExitPrompt.h"
#include "ui/dialog/BaseDialog.h"

#include <optional>

/// Holds the app until a grown-up swipes to the right, which ends it with the result true.
/// BACK ends the gate with false; on the study-time lock, pressed twice, it quits the app.
class ParentalControlDlg : public BaseDialog {
public:
    static constexpr int STUDY_TIME_LOCK = 0;
    static constexpr int PARENTAL_GATE = 1;

    /// Any other type is the study-time lock.
    explicit ParentalControlDlg(int type = STUDY_TIME_LOCK);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;

private:
    void finish(bool passed);

    int _type;
    std::optional<QPointF> _pressedAt;
    ExitPrompt _exitPrompt;
};
