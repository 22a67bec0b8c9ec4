#include "ui/ExitPrompt.h"

#include "ui/AppRoot.h"
#include "ui/Global.h"

void ExitPrompt::backPressed()
{
    if (_window.isActive())
        return AppRoot::requestExit();
    Global::alert(Global::STR_EXIT_APP, WINDOW);
    // A timer of its own, which no toast can cut short or put off.
    _window = after(WINDOW, [] {});
}
