#include "ui/dialog/PanelDlg.h"

#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"
#include "ui/widget/ButtonSprite.h"

namespace {

constexpr quint32 RULE_COLOR = 0x808080;

} // namespace

/// The panel is translucent, so it lies on a cream plate like every other dialog's, with the tiger looking over.
void PanelDlg::addMount(const QRectF& panel)
{
    constexpr double BORDER = 22;
    constexpr double LIP = 8;
    constexpr double RADIUS = 40;
    const QRectF plate = panel.adjusted(-BORDER, -BORDER, BORDER, BORDER);
    const auto mount = add<Node>();
    const auto addAtTop = [&](const QString& symbol) {
        const auto part = makeSymbol(symbol);
        part->setPosition(plate.center().x(), plate.top());
        mount->addChild(part);
    };
    addAtTop("PeekingTiger");
    Graphics& drawing = mount->add<Node>()->graphics();
    drawing.fillRect(plate.translated(0, LIP), rgb(Palette::CREAM_LIP), RADIUS);
    drawing.fillRect(plate, rgb(Palette::CREAM), RADIUS);
    addAtTop("PeekingPaws");
}

Ref<Node> PanelDlg::addPanel(const QString& title, const std::vector<Button>& buttons)
{
    const QPointF corner((_width - _dlgWidth) / 2.0, (_height - upperHeight()) / 2.0);
    addMount(QRectF(corner, QSizeF(_dlgWidth, _dlgHeight)));

    auto panel = make<Node>();
    panel->setName("panel");
    panel->graphics().fillRect(QRectF(0, 0, _dlgWidth, upperHeight()), rgb(_bgCol, _alpha));
    addUI(panel, corner.x(), corner.y());

    const auto heading = BaseSprite::createTextEng(title, _titleSize, true, Align::Center, Palette::INK);
    heading->setSize(_dlgWidth, _titleSize + 10);
    heading->setOverflow(Overflow::Shrink);
    heading->setY(10);
    panel->addChild(heading);

    const auto rules = make<Node>();
    rules->setPointerMode(PointerMode::Ignored);
    rules->graphics().fillRect(QRectF(0, upperHeight(), _dlgWidth, 1), rgb(RULE_COLOR));
    const int buttonWidth = _dlgWidth / static_cast<int>(buttons.size());
    int left = 0;
    for (const Button& wanted : buttons) {
        const auto button = panel->add<ButtonSprite>(buttonWidth, BTN_HEIGHT);
        button->load(wanted.label, _btnStrSize);
        button->setName(wanted.name);
        button->setAlpha(_alpha);
        button->setPosition(left, upperHeight());
        listen(*button, Pointer::Up, wanted.action);
        if (left > 0)
            rules->graphics().fillRect(QRectF(left, upperHeight(), 1, BTN_HEIGHT), rgb(RULE_COLOR));
        left += buttonWidth;
    }
    panel->addChild(rules);

    if (_bCircleRect) {
        const auto outline = make<Node>();
        outline->graphics().fillRect(QRectF(0, 0, _dlgWidth, _dlgHeight), Qt::black, _dlgHeight / 12.0);
        panel->setMask(outline);
    }
    return panel;
}
