/*
 * Plays one guide clip at a time on a parent node and reports its end through the listener. The
 * setters fill in the next play(); the clip's last frame leads to stop(), which clears up and
 * calls the listener.
 */
#include "ui/GuideManager.h"

#include "platform/core/PerRun.h"
#include "ui/Symbols.h"
#include "utils/helpers/OnOffUtil.h"

GuideManager::GuideManager() : _turnOn(OnOffUtil::isGuideOn()) {}

GuideManager& GuideManager::getManager()
{
    return perRun<GuideManager>();
}

GuideManager& GuideManager::setOnOff(bool on)
{
    // Changes this copy only; the saved setting stays as it is.
    _turnOn = on;
    return *this;
}

GuideManager& GuideManager::setListener(const Callback<>& listener)
{
    _listener = listener;
    return *this;
}

GuideManager& GuideManager::setPosition(int x, int y)
{
    _position = {x, y};
    return *this;
}

GuideManager& GuideManager::setParent(Node& parent)
{
    // Held weakly, so the manager keeps no closed page alive.
    _parent = parent.ref();
    return *this;
}

GuideManager& GuideManager::setScale(double scale)
{
    _scale = scale;
    return *this;
}

bool GuideManager::play(const QString& cGuide)
{
    if (!_turnOn || cGuide.isEmpty()) {
        std::exchange(_listener, {})();
        return false;
    }
    removeGuide();
    _guideMC = makeSymbol(cGuide);
    _guideMC->setName(cGuide);
    _guideMC->setScale(_scale);
    _guideMC->setPosition(_position);
    _guideMC->play();
    if (const auto parent = _parent.lock())
        parent->addChild(_guideMC);
    listen(*_guideMC, Clip::Advanced, [this] {
        if (_guideMC->isAtEnd())
            stop();
    });
    return true;
}

bool GuideManager::stop()
{
    if (!_turnOn)
        return false;
    if (_guideMC) {
        removeGuide();
        _parent.reset();
        _scale = 1;
    }
    // The member is emptied before the call, so the listener can set up the next guide without its
    // own listener being wiped.
    std::exchange(_listener, {})();
    return true;
}

void GuideManager::removeGuide()
{
    // Also drops the frame listener, so the old clip can no longer call stop().
    cancelAll();
    if (const auto guide = std::exchange(_guideMC, nullptr))
        guide->removeFromParent();
}
