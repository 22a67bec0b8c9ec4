/*
 * Keeps a torch, its beam, a halo and a round mask all pointed at one spot. shineOn() puts the
 * mask on a layer, aim() moves and sizes the spot, and flood() widens the mask and then takes it
 * off. As flood() leaves the circle enlarged and hidden, shineOn() has to come before the next
 * round.
 */
#include "app/games/Torch.h"

#include "platform/display/Tween.h"

namespace {

// As the art is drawn.
constexpr double HALO_RADIUS = 100;
constexpr double LENS_DISTANCE = 66;
constexpr double LENS_RADIUS = 24;

constexpr quint32 BEAM_COLOR = 0xFFF3B0;
constexpr double BEAM_ALPHA = 0.2;
constexpr double FLOOD_SCALE = 20;
constexpr auto FLOOD_TIME = 500ms;

} // namespace

Torch::Torch(Node& board)
    : _torch(board.child("room/torch")), _beam(board.child("room/beam")), _halo(board.child("halo")),
      _circle(board.add<Node>())
{
    _circle->setName("circle");
    _halo->setPointerMode(PointerMode::Ignored);
}

void Torch::shineOn(Node& layer)
{
    _circle->setScale(1);
    _circle->setVisible(true);
    _halo->setVisible(true);
    layer.setMask(_circle);
}

void Torch::aim(QPointF centre, int radius)
{
    if (centre == _centre && radius == _radius)
        return;
    _centre = centre;
    // The circle is redrawn only for a new radius; a mere move just shifts it. A radius of 50
    // scales the halo to 0.5.
    if (std::exchange(_radius, radius) != radius) {
        _circle->graphics().clear();
        _circle->graphics().fillCircle({}, radius, Qt::white);
        _halo->setScale(radius / HALO_RADIUS);
    }
    _circle->setPosition(centre);
    _halo->setPosition(centre);
    drawBeam();
}

void Torch::flood(Node& layer, const Callback<>& done)
{
    _halo->setVisible(false);
    // Scaling by 20 turns a circle of radius 50 into one of radius 1000.
    tween(*_circle, FLOOD_TIME, {.scale = FLOOD_SCALE}, layer.owned([&layer, &circle = *_circle, done] {
        layer.setMask(nullptr);
        circle.setVisible(false);
        done();
    }));
}

void Torch::drawBeam()
{
    const QLineF axis(_torch->position(), _centre);
    // QLineF measures angles counter-clockwise while the rotation runs clockwise, hence the minus
    // sign.
    _torch->setRotation(-axis.angle());

    // The beam is built along the torch's own x axis and mapped to the board at the end. A spot
    // only 40 away is treated as 66, or the beam would run backwards from the lens.
    const double spot = std::max(axis.length(), LENS_DISTANCE);
    QPainterPath beam({LENS_DISTANCE, -LENS_RADIUS});
    beam.lineTo(spot, -_radius);
    beam.lineTo(spot, _radius);
    beam.lineTo(LENS_DISTANCE, LENS_RADIUS);
    _beam->graphics().clear();
    _beam->graphics().fillPath(_torch->pose().transform().map(beam), rgb(BEAM_COLOR, BEAM_ALPHA));
}
