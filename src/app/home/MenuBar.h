#pragma once

#include "ui/BaseScene.h"

#include <array>

/// The buttons along the top of the main menu: music, messages and calendar, and the sign for the guides.
class MenuBar : public Owner {
public:
    /// `mc` is the movie of `scene`, at rest in the menu.
    MenuBar(BaseScene& scene, Ref<Clip> mc);

    /// Shows the two switches as they are stored.
    void showSwitches();
    void setVisible(bool visible);
    void clickHandle(const PointerEvent& e);

    /// The buttons that act, from left to right.
    static constexpr std::array<const char*, 3> BUTTONS{"bgsound_btn", "msg_btn", "calendar_btn"};
    Ref<Node> button(const char* name) const { return _mc->child(name); }
    /// As a tap on that button. Returns the page that it opens, if any.
    Ref<BaseScene> press(const QString& name);

private:
    void toggleMusic();
    Ref<BaseScene> gotoNews();
    Ref<BaseScene> gotoCalendar();

    /// Counts the unread messages and the calendar days not yet seen.
    void initNewFlg();
    void showBadge(const QString& buttonName, int count);

    BaseScene& _scene;
    Ref<Clip> _mc;
};
