#pragma once

#include "platform/core/Service.h"
#include "platform/display/PointerTracker.h"

class TextField;

/// The root of the display tree, measured in screen pixels. It moves the timelines of the clips on it
/// and is where key events and the app's comings and goings arrive.
class Stage final : public Node, public Service<Stage> {
public:
    static constexpr EventType<> Resized{"resize"};
    static constexpr EventType<> Activate{"activate"};
    static constexpr EventType<> Deactivate{"deactivate"};
    /// The user or the system wants the program to end.
    static constexpr EventType<> Closing{"closing"};
    /// Something may look different since the last markPainted().
    static constexpr EventType<> Changed{"changed"};
    static constexpr EventType<> FocusChanged{"focusChanged"};
    /// Code has asked for the on-screen keyboard.
    static constexpr EventType<> KeyboardWanted{"keyboardWanted"};

    explicit Stage(QSize size);
    ~Stage() override;

    QSize size() const { return _size; }
    void resize(QSize size);

    /// Sends Activate or Deactivate when the state changes.
    void setActive(bool active);

    PointerTracker& pointer() { return _pointer; }

    /// The text field that takes what is typed; null for none.
    Ref<TextField> focus() const;
    void setFocus(const Ref<TextField>& field);

    void invalidate();
    void markPainted() { _hasChanged = false; }

    /// A clip wants its timeline moved. The stage sleeps while none does.
    void wakeTimelines();

private:
    void advanceTimelines();

    QSize _size;
    PointerTracker _pointer{*this};
    std::weak_ptr<TextField> _focus;
    Task _timelines;
    bool _isActive = true;
    bool _hasChanged = false;
};
