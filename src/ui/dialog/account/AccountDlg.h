#pragma once

#include "ui/dialog/BaseDialog.h"
#include "utils/web/PostPHP.h"

/// The base of the account dialogs: one symbol in the middle of the stage, with a row of places that take the focus.
/// Up and Down walk the places, Enter submits and BACK cancels, each on its release and only while `_bKeyFlg` is set.
class AccountDlg : public BaseDialog {
public:
    void keyHandle(const KeyEvent& e) override;

protected:
    /// How the art gets out of the way of the on-screen keyboard.
    struct Lift {
        double top = 10;
        /// It comes down only when no field has the input focus as the keyboard closes.
        bool holdsWhileEditing = false;
    };

    static constexpr int AT_REST = 1;
    static constexpr int PRESSED = 2;
    static constexpr int FIELD_TEXT_SIZE = 42;

    explicit AccountDlg(const QString& symbol);

    /// Shows the art and gives the first place the focus.
    void load() override;
    void unload() override;
    /// Takes the input focus away.
    void clickBg() override;

    virtual void submit() = 0;
    virtual void cancel() { endScene(); }
    virtual void keyReleased(Key key);

    /// Make a child of the art the next place.
    Ref<TextField> addField(const QString& name, const TextField::InputRules& rules, int textSize = FIELD_TEXT_SIZE);
    /// Each edit that leaves the field full says so, since the field takes no more without a word.
    void warnWhenFull(const Ref<TextField>& field, const QString& warning);
    void addButton(const QString& name);

    int focusedPlace() const { return _focusedPlace; }
    virtual void focusPlace(int place);
    /// Stops at either end.
    void moveFocus(int steps);
    static void dropInputFocus();

    using Answered = std::function<void(const PostPHP&)>;

    /// The handler for a request. Until it runs the keys are held back, and with them the taps on `ok` and `exit`.
    PostPHP::Handler awaitAnswer(Answered answered);
    /// The same behind the waiting dialog, which is gone when `answered` runs.
    PostPHP::Handler showWaitingFor(Answered answered, const QString& title = {});

    const Ref<Clip> _art;
    Lift _lift;
    bool _startsFocused = true;

private:
    std::vector<Ref<Node>> _places;
    int _focusedPlace = 0;
};
