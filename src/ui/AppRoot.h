#pragma once

#include "platform/display/Node.h"

class KeyHandler {
public:
    virtual void keyHandle(const KeyEvent& e) = 0;

protected:
    ~KeyHandler() = default;
};

/// The side of the application root that scenes may see; `drov` is the rest of it.
class AppRoot : public Node {
public:
    /// "ExitApp" and synthetic keys are dispatched on it. Its position is the letterbox offset.
    static inline AppRoot* _this = nullptr;
    /// The app is in the foreground and not held by the study-time lock.
    static inline bool _activity = false;
    /// This is the first start of the calendar day.
    static inline bool firstIn = true;
    /// Going to the background stops the sound channels. A scene may clear it in its pause().
    static inline bool _stopSoundAll = true;

    /// Asks the root to release everything and quit.
    static void requestExit();

protected:
    AppRoot();
    ~AppRoot() override;

    /// Gives the one current key handler every key.
    static void keyHandle(const KeyEvent& e);

private:
    friend class BaseScene;

    /// Returns the handler that it replaces.
    static KeyHandler* setKeyFunction(KeyHandler* handler) { return std::exchange(_keyFunction, handler); }

    static inline KeyHandler* _keyFunction = nullptr;
};
