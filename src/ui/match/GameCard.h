#pragma once

#include "entity/BiyibiHzInfo.h"
#include "ui/widget/GridSprite.h"

/// A card of the card match, centred on its origin. It starts face down, and a tap turns it over.
/// Sends "card_flipcomplete" with itself (a `GameCard*`) at the end of every turn.
class GameCard : public GridSprite {
public:
    /// The size of the art.
    static constexpr int CARD_DEFAULT = 212;

    GameCard(int size, BiyibiHzInfo hzinfo);

    const QString& hz() const { return _hzinfo.hz; }
    BiyibiHzInfo::Face type() const { return _hzinfo.typeGame; }
    /// Whether the two are a pair.
    bool equal(const GameCard& card) const { return hz() == card.hz(); }

    /// It changes sides in the middle of a turn.
    bool isOpen() const { return _isOpen; }
    bool isFliping() const { return _turn.isActive(); }
    /// Does nothing while a turn runs.
    void Flip();

    void clickHandle() override;

private:
    void buildFace(Node& face);
    void showStep(int step);
    void update();

    BiyibiHzInfo _hzinfo;
    Ref<Node> _art;
    QByteArray _sound; ///< Of a sound face.
    Task _turn;
    bool _isOpen = false;
};
