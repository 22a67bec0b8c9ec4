#pragma once

#include "platform/movie/Clip.h"

#include <optional>

/// An animation with which the tiger greets the child in the main menu.
struct ArrivalGuide {
    /// The one that is due at this log-in. With none, a child who has been here today is greeted by voice.
    static std::optional<ArrivalGuide> takeDue();

    bool isFirstInstall() const;
    /// Plays it in `parent`. `ended` is also called when it is cut short.
    void play(Node& parent, const Callback<>& ended) const;

    QLatin1String symbol;
    QPoint position;
    double scale = 1;
};
