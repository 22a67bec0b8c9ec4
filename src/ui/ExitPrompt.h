#pragma once

#include "platform/core/Owner.h"

/// Quits the app on a second BACK while the toast of the first is up.
class ExitPrompt : private Owner {
public:
    void backPressed();

private:
    bool _isOffered = false;
};
