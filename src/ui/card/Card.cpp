#include "ui/card/Card.h"

#include "platform/core/Trace.h"
#include "ui/Palette.h"
#include "ui/card/CharView.h"
#include "ui/widget/ImageSprite.h"
#include "utils/pack/DataPackUtil.h"
#include "utils/store/CardInfo.h"

namespace {

constexpr int BOXES_ACROSS = 4;
constexpr int LEFT = 40;
constexpr int TOP = 25;
constexpr int GAP_BESIDE = 20;
constexpr int GAP_BELOW = 10;
constexpr double ICON_CORNER = 8;

} // namespace

bool Card::load(int cardId, Node& mc)
{
    const auto row = CardInfo::info(cardId);
    if (!row || row->hz.size() < 2) {
        trace("missing", QString("card %1").arg(cardId));
        return false;
    }
    unload();
    _id = cardId;
    const int size = static_cast<int>(mc.width()) / BOXES_ACROSS;
    addCharAndImage(0, row->hz.left(1), size);
    addCharAndImage(1, row->hz.mid(1), size);
    mc.setPointerMode(PointerMode::Button);
    mc.addChild(ref());
    return true;
}

void Card::unload()
{
    _id = 0;
    removeChildren();
    removeFromParent();
}

void Card::addCharAndImage(int side, const QString& hz, int size)
{
    const auto box = add<CharLineView>(size, size);
    box->load(hz);
    box->setPosition(LEFT + side * (size + GAP_BESIDE), TOP);

    if (const QByteArray bytes = DataPackUtil::unPackImageById(_id - 1, side); !bytes.isEmpty()) {
        const auto icon = add<ImageSprite>(size, size);
        icon->graphics().fillRect(QRectF(0, 0, size, size), rgb(Palette::WHITE), ICON_CORNER);
        icon->setPosition(box->x(), TOP + size + GAP_BELOW);
        icon->loadByteArray(bytes);
    }
}
