#pragma once

#include "platform/movie/Clip.h"

/// Plays the animated guides, one at a time. Set what is needed and end the chain with play().
/// With guides switched off, play() calls the end function at once, so that the page goes on just the same.
class GuideManager : private Owner {
public:
    GuideManager();
    static GuideManager& getManager();

    GuideManager& setOnOff(bool on);
    /// Called at most once.
    GuideManager& setListener(const Callback<>& listener);
    GuideManager& setPosition(int x, int y);
    GuideManager& setParent(Node& parent);
    GuideManager& setScale(double scale);

    /// Plays the symbol `cGuide` once, in place of a guide that is still playing. False when it was skipped.
    bool play(const QString& cGuide);
    /// Takes the guide off and calls the end function. Does nothing, and is false, while guides are off.
    bool stop();

private:
    void removeGuide();

    bool _turnOn;
    Ref<Clip> _guideMC;
    Callback<> _listener;
    std::weak_ptr<Node> _parent;
    double _scale = 1;
    QPoint _position;
};
