#pragma once

#include "ui/dialog/BaseDialog.h"

/// The pop-up menu of a main-menu item. Its movie holds a MenuBoard `mc` (art/kit/menu.xml), which opens,
/// rests while the child chooses, and closes on BACK or a tap beside it. It stays open beneath a screen
/// that it starts. Sends "Enter3Scene" when it appears and "Exit3Scene" right after it has ended.
class MenuPopup : public BaseDialog {
public:
    void keyHandle(const KeyEvent& e) override;

protected:
    /// `buttons` names the MenuChoices row by row, `columns` to a row. Choices count from 1.
    MenuPopup(QString movie, QStringList buttons, int columns = 1);

    /// Starts the screen of that choice.
    virtual void openChoice(int choice) = 0;
    /// An arrow key has moved the selection; the effect "select" is playing.
    virtual void announce(int /*choice*/) {}
    /// The opening is over and the first choice is selected.
    virtual void cameToRest() {}
    /// Whether that key acts even while the menu opens or closes.
    virtual bool actsWhileMoving(Key /*key*/) const { return false; }
    /// One of these is spoken, once, if the child has opened nothing after a few seconds.
    virtual QStringList idleTones() const { return {}; }
    virtual bool keysPutOffIdleTone() const { return true; }

    void load() override;
    void completeHandler() override;
    void tishiHandler(int count) override;

    void clickDown(const PointerEvent& e) override;
    void clickUp(const PointerEvent& e) override;
    void clickOut(const PointerEvent& e) override;

private:
    void frameHandler();
    void exitMC();

    void select(int choice);
    void moveSelection(Key arrow);
    void showPressed(bool pressed);
    /// The choice whose button the event is about; 0 for none, and while the menu moves.
    int choiceAt(const PointerEvent& e) const;

    QString _movie;
    QStringList _buttons;
    int _columns;
    Ref<Clip> _mc;
    int _currentNum = 1;
    bool _isPlay = true;
};
