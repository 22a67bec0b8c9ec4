#include "ui/ExitPrompt.h"

#include "ui/AppRoot.h"
#include "ui/Global.h"

void ExitPrompt::backPressed()
{
    if (std::exchange(_isOffered, true))
        AppRoot::requestExit();
    else
        Global::alert(Global::STR_EXIT_APP, 2s, owned([this] { _isOffered = false; }));
}
