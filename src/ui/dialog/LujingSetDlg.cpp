#include "ui/dialog/LujingSetDlg.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "utils/helpers/TimeUtil.h"

namespace {

constexpr int PATH_COUNT = 3;
constexpr int OK_BUTTON = PATH_COUNT;
constexpr int NORMAL = 1;
constexpr int FOCUSED = 2;

QList<QList<int>> paths()
{
    return {LujingSetDlg::_MODE1_ARRAY, LujingSetDlg::_MODE2_ARRAY, LujingSetDlg::_MODE3_ARRAY};
}

QString rowName(int path)
{
    return "mode" + QString::number(path + 1);
}

QString timeText(int time)
{
    return TimeUtil::minutesAndSeconds(time, "%1分%2秒");
}

} // namespace

LujingSetDlg::LujingSetDlg(int totalTime, QList<BetweenInfo> segments)
    : _totalTime(totalTime), _segments(std::move(segments)),
      _chosen(std::max(0, static_cast<int>(paths().indexOf(Global::_lujingMode)))), _focus(_chosen)
{}

void LujingSetDlg::load()
{
    BaseDialog::load();
    _mc = makeSymbol("LujingDialog");
    addUI(_mc, CENTER, CENTER);
    _mc->child<TextField>("totaltime")->setText(timeText(_totalTime));
    for (int path = 0; path < PATH_COUNT; ++path) {
        const auto length = _mc->child<TextField>("totaltime" + QString::number(path + 1));
        length->setText(lengthOf(path));
        length->setPointerMode(PointerMode::Ignored); // It lies on its row.
    }
    redraw();
}

QString LujingSetDlg::lengthOf(int path) const
{
    int length = 0;
    for (const int number : paths().value(path))
        length += std::max(0, _segments.value(number - 1).betweentime());
    return timeText(length);
}

void LujingSetDlg::redraw()
{
    for (int path = 0; path < PATH_COUNT; ++path) {
        const auto row = _mc->child<Clip>(rowName(path));
        row->stopAt(path == _focus ? FOCUSED : NORMAL);
        row->child("visible_mc")->setVisible(path == _chosen);
    }
    _mc->child<Clip>("btn_ok")->stopAt(_focus == OK_BUTTON ? FOCUSED : NORMAL);
    if (_focus != OK_BUTTON)
        _mc->child<TextField>("lj_totaltime")->setText(lengthOf(_focus));
}

void LujingSetDlg::store()
{
    Global::_lujingMode = paths().value(_chosen);
    Global::saveLujingMode();
    dispatch(CustomEvent::LUJINGMODE_SET);
}

void LujingSetDlg::clickUp(const PointerEvent& e)
{
    if (e.targetName() == "btn_ok") {
        store();
        endScene();
        return;
    }
    for (int path = 0; path < PATH_COUNT; ++path) {
        if (e.targetName() == rowName(path)) {
            _chosen = _focus = path;
            redraw();
        }
    }
}

void LujingSetDlg::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    if (e.released(Key::Back) || (e.released(Key::Enter) && _focus == OK_BUTTON)) {
        endScene();
        return;
    }
    if (e.released(Key::Up)) {
        _focus = std::max(_focus - 1, 0);
    } else if (e.released(Key::Down)) {
        _focus = std::min(_focus + 1, OK_BUTTON);
    } else if (e.released(Key::Enter)) {
        _chosen = _focus;
        store();
    }
    redraw();
}
