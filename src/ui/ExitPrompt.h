#pragma once

#include "platform/core/Owner.h"

/// Quits the app on a second BACK within two seconds of the first.
/// The two seconds are timed here, not by the warning's toast: another toast may take its place, and the
/// warning's end then never comes.
class ExitPrompt : private Owner {
public:
    static constexpr Millis WINDOW = 2s;

    void backPressed();

private:
    Task _window;
};
