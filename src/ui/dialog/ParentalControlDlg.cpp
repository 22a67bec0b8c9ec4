#include "ui/dialog/ParentalControlDlg.h"

#include "ui/Global.h"
#include "ui/Symbols.h"

namespace {

constexpr double SLIDE_LENGTH = 240;

bool isSlide(QPointF way)
{
    return way.x() >= std::max(SLIDE_LENGTH, std::abs(way.y()));
}

} // namespace

ParentalControlDlg::ParentalControlDlg(int type) : _type(type == PARENTAL_GATE ? PARENTAL_GATE : STUDY_TIME_LOCK) {}

void ParentalControlDlg::load()
{
    BaseDialog::load();
    const auto art = makeSymbol("StudyTimeDialog");
    art->stopAt(_type + 1);
    art->child("tv_txt")->setVisible(false);
    addUI(art, CENTER, CENTER);

    onPointer(Pointer::Swipe, [this](const PointerEvent& e) {
        if (e.offset.x() == 1)
            finish(true);
    });
    // The picture shows a slider, so a long drag passes however slow it is.
    onPointer(Pointer::Down, [this](const PointerEvent& e) { _pressedAt = fromStage(e.position); });
    onPointer(Pointer::Up, [this](const PointerEvent& e) {
        if (const auto start = std::exchange(_pressedAt, std::nullopt);
            start && isSlide(fromStage(e.position) - *start))
            finish(true);
    });
}

void ParentalControlDlg::keyHandle(const KeyEvent& e)
{
    if (!e.released(Key::Back))
        return;
    if (_type == PARENTAL_GATE)
        finish(false);
    else if (!Global::isIos())
        _exitPrompt.backPressed();
}

void ParentalControlDlg::finish(bool passed)
{
    _eventInfo = passed;
    endScene();
}
