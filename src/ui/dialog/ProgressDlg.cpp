#include "ui/dialog/ProgressDlg.h"

#include "ui/BaseSprite.h"
#include "ui/Global.h"
#include "ui/Palette.h"

namespace {

constexpr int COUNTER_SIZE = 35;
constexpr int COUNTER_HEIGHT = 40;

qint64 kilobytes(double bytes)
{
    return static_cast<qint64>(bytes / 1024);
}

} // namespace

ProgressDlg::ProgressDlg(Callback<int> result)
    : PanelDlg(Global::WIDTH * 2 / 5, Global::HEIGHT / 3), _resultCb(std::move(result))
{}

void ProgressDlg::load()
{
    PanelDlg::load();
    const auto panel = addPanel(_titleStr, {{"ok", _btnStr, [this] { confirm(); }}});

    _bar = make<Node>();
    _bar->setName("bar");
    panel->insertChild(_bar, 0);

    _counter = BaseSprite::createTextEng({}, COUNTER_SIZE, false, Align::Center, Palette::INK);
    _counter->setName("counter");
    _counter->setSize(_dlgWidth, COUNTER_HEIGHT);
    _counter->setY(_dlgHeight / 2.0 - COUNTER_HEIGHT);
    panel->addChild(_counter);

    listen(*this, CustomEvent::UPDATE_PROGRESS, [this] { updateProgress(); });
}

void ProgressDlg::clickBg()
{
    if (_bCancel) {
        _resultCb(RESULT_CANEL);
        endScene();
    }
}

void ProgressDlg::confirm()
{
    endScene();
    _resultCb(RESULT_OK);
}

void ProgressDlg::updateProgress()
{
    const double share = _totalPos > 0 ? std::min(_curPos / _totalPos, 1.0) : 0;
    _bar->graphics().clear();
    _bar->graphics().fillRect(QRectF(0, 0, share * _dlgWidth, upperHeight()), rgb(_barCol, 0.5));
    _counter->setText(QString("%1/%2KB").arg(kilobytes(_curPos)).arg(kilobytes(_totalPos)));
}
