#pragma once

#include "app/games/InkMap.h"
#include "platform/text/TextField.h"

/// The character that a game hides, in a box just its size.
class BigCharacter : public TextField {
public:
    explicit BigCharacter(const QString& hz, quint32 color = 0);

    void centreOn(QPointF centre);
    InkMap ink() const;
};
