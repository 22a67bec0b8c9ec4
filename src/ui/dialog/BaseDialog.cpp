#include "ui/dialog/BaseDialog.h"

#include "ui/Global.h"
#include "ui/widget/FocusRing.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int AT_REST = 1;
constexpr int PRESSED = 2;

/// True when the target is `ok`.
bool showOk(const PointerEvent& e, int frame)
{
    if (e.targetName() != "ok")
        return false;
    if (auto* clip = dynamic_cast<Clip*>(e.target))
        clip->stopAt(frame);
    return true;
}

} // namespace

BaseDialog::BaseDialog(double bgAlpha) : _bgSp(add<Node>())
{
    _bgSp->setName("backdrop");
    drawBackground(0, bgAlpha);
    listen(*_bgSp, Pointer::Click, [this] { clickBg(); });
}

void BaseDialog::drawBackground(quint32 color, double alpha)
{
    _bgSp->graphics().fillRect(QRectF(0, 0, _width, _height), rgb(color, alpha));
}

void BaseDialog::clickBg()
{
    Global::runKeyEvent(Key::Back);
}

void BaseDialog::load()
{
    BaseScene::load();
    onPointer(Pointer::Down, [this](const PointerEvent& e) { clickDown(e); });
    onPointer(Pointer::Up, [this](const PointerEvent& e) { clickOut(e); });
    onPointer(Pointer::Out, [this](const PointerEvent& e) { clickOut(e); });
    onPointer(Pointer::Click, [this](const PointerEvent& e) { clickUp(e); });
    FocusRing::holdBack(ref(), true);
}

void BaseDialog::clickDown(const PointerEvent& e)
{
    if (showOk(e, PRESSED))
        SoundPlayer::playEffect("select");
}

void BaseDialog::clickUp(const PointerEvent& e)
{
    if (showOk(e, AT_REST)) {
        Global::runKeyEvent(Key::Enter);
    } else if (e.targetName() == "exit") {
        Global::runKeyEvent(Key::Back);
        SoundPlayer::playEffect("select"); // Afterwards, because the end of a scene silences the channels.
    }
}

void BaseDialog::clickOut(const PointerEvent& e)
{
    showOk(e, AT_REST);
}
