/*
 * Publishes the root in a static pointer while it lives; exit requests without a root and keys
 * without a handler are dropped.
 */
#include "ui/AppRoot.h"

#include "base/CustomEvent.h"

AppRoot::AppRoot()
{
    _this = this;
    _activity = false;
    _stopSoundAll = true;
    _keyFunction = nullptr;
}

AppRoot::~AppRoot()
{
    _this = nullptr;
}

void AppRoot::requestExit()
{
    if (_this)
        _this->dispatch(CustomEvent::EXIT_APP);
}

void AppRoot::keyHandle(const KeyEvent& e)
{
    if (_keyFunction)
        _keyFunction->keyHandle(e);
}
