#pragma once

#include "ui/BaseScene.h"

/// The buttons along the top of the main menu: music, messages and calendar, and the sign for the guides.
class MenuBar : public Owner {
public:
    /// `mc` is the movie of `scene`, at rest in the menu.
    MenuBar(BaseScene& scene, Ref<Clip> mc);

    /// Shows the two switches as they are stored.
    void showSwitches();
    void setVisible(bool visible);
    void clickHandle(const PointerEvent& e);

private:
    void toggleMusic();
    void gotoNews();
    void gotoCalendar();

    /// Counts the unread messages and the calendar days not yet seen.
    void initNewFlg();
    void showBadge(const QString& buttonName, int count);

    BaseScene& _scene;
    Ref<Clip> _mc;
};
