#pragma once

#include "platform/display/Node.h"

/// The torch of the glass game's board: its beam, its spot of light, and the circle that the spot lets be seen.
class Torch {
public:
    explicit Torch(Node& board);

    /// Shows `layer` only within the spot.
    void shineOn(Node& layer);
    void aim(QPointF centre, int radius);
    /// Widens the spot until all of `layer` shows.
    void flood(Node& layer, const Callback<>& done);

private:
    void drawBeam();

    Ref<Node> _torch;
    Ref<Node> _beam;
    Ref<Node> _halo;
    Ref<Node> _circle;
    QPointF _centre;
    int _radius = 0;
};
