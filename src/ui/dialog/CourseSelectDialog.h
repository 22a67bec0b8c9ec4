#pragma once

#include "entity/Rows.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widget/FocusRing.h"

/// Lists the child's courses and makes the chosen one current, without loading it.
/// Its result is that course's id, or NO_CHOICE.
class CourseSelectDialog : public BaseDialog {
public:
    static constexpr int NO_CHOICE = -1;

    CourseSelectDialog();

    /// Makes the course current, to be opened at its first page.
    static void switchTo(int courseId);

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void clickUp(const PointerEvent& e) override;

private:
    Ref<Clip> addItem(const CourseRow& course);
    void setFocus(int index);
    void choose(int index);

    QList<CourseRow> _courseArray;
    Ref<Clip> _dlg;
    QList<Ref<Clip>> _itemArray;
    int _focus = 0;
    Ref<FocusRing> _focusRing = make<FocusRing>();
};
