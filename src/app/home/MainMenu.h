#pragma once

#include "app/home/MenuBar.h"
#include "app/home/MenuCarousel.h"
#include "ui/dialog/GuideMcDlg.h"

/// The main scene's menu: the carousel, the child's head that leads to the user centre, and the top buttons.
class MainMenu : public Owner {
public:
    /// `mc` is the movie of `scene`.
    MainMenu(BaseScene& scene, Ref<Clip> mc);

    /// The head comes first, while the movie is still on its way to the menu.
    void showHead();
    /// The movie has come to rest in the menu.
    void arrive();
    /// The movie is about to go back to the opening.
    void leave();

    /// Whether the menu has been reached and no pop-up hides it.
    bool isShown() const { return _menuType == MenuType::Menu; }
    bool acceptsInput() const { return isShown() && _bKeyflg; }

    void keyHandle(const KeyEvent& e);
    void clickHandle(const PointerEvent& e);
    void swipeHandle(const PointerEvent& e);

private:
    enum class MenuType { StartScreen = 1, Menu, Popup };

    void updateHead();
    void focusHead();
    void focusCarousel();
    QList<Ref<Node>> topRow() const;
    /// Whether the ring is on the head or a button of the top row rather than on the carousel.
    bool isOnTop() const;
    void pressOnTop(qsizetype place);

    void gotoMenu3();
    void showBehindPopup(bool isOpen);
    void gotoUserPage();
    void userPageClosed(bool isAccountChanged);

    void onGuide();
    void showAccountCard();
    void checkCompareGuide();
    void showPictureGuide(GuideMcDlg::Type type);

    BaseScene& _scene;
    Ref<Clip> _mc;
    Ref<Clip> _head;
    // These two exist from the arrival until leave(). The carousel also owns the callbacks that must end then.
    Ref<MenuCarousel> _carousel;
    Ref<MenuBar> _bar;

    MenuType _menuType = MenuType::StartScreen;
    /// False while a guide has the stage.
    bool _bKeyflg = false;
    /// The account card has led to the user centre, so the menu is explained after that instead.
    bool _showRunFirstTishi = false;
};
