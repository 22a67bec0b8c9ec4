#include "ui/ExitPrompt.h"

#include "ui/AppRoot.h"
#include "ui/Global.h"

void ExitPrompt::backPressed()
{
    if (_window.isActive())
        return AppRoot::requestExit();
    Global::alert(Global::STR_EXIT_APP, WINDOW);
    _window = after(WINDOW, [] {});
}
