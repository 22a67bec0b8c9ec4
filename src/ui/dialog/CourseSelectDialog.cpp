#include "ui/dialog/CourseSelectDialog.h"

#include "ui/Global.h"
#include "ui/Symbols.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/RecordInfo.h"

namespace {

constexpr int FIRST_ITEM_Y = 150;
constexpr int ITEM_GAP = 20;
/// The close button stands out of the panel by this much.
constexpr int OVERHANG = 20;

constexpr int ORDINARY = 1;
constexpr int HIGHLIGHTED = 2;

} // namespace

CourseSelectDialog::CourseSelectDialog() : _courseArray(RecordInfo::getInstance().getCourseList())
{
    _eventInfo = NO_CHOICE;
    if (_courseArray.size() > 1)
        _courseArray.removeIf(std::mem_fn(&CourseRow::isStarter));
}

void CourseSelectDialog::switchTo(int courseId)
{
    RecordInfo::getInstance().switchCourse(courseId);
    Global::setValue("pageId", 0);
}

void CourseSelectDialog::load()
{
    BaseDialog::load();
    _dlg = makeSymbol("CourseChoose");
    _dlg->stopAt(static_cast<int>(_courseArray.size()));
    addUI(_dlg, CENTER, CENTER);

    for (int index = 0; index < _courseArray.size(); ++index) {
        _itemArray << addItem(_courseArray[index]);
        if (index == 0 || _courseArray[index].is_studying)
            setFocus(index);
    }
}

Ref<Clip> CourseSelectDialog::addItem(const CourseRow& course)
{
    auto item = makeSymbol("CourseItem");
    item->setName(QString("item%1").arg(course.id));
    item->stopAt(course.is_studying ? HIGHLIGHTED : ORDINARY);
    setTextFieldText(item, "title", course.fullTitle());
    const double y = _itemArray.isEmpty() ? FIRST_ITEM_Y : _itemArray.last()->bounds().bottom() + ITEM_GAP;
    item->setPosition((_dlg->width() - OVERHANG - item->width()) / 2, y);
    _dlg->addChild(item);
    return item;
}

void CourseSelectDialog::setFocus(int index)
{
    _focus = index;
    _focusRing->surround(*_itemArray[index]);
}

void CourseSelectDialog::keyHandle(const KeyEvent& e)
{
    BaseDialog::keyHandle(e);
    const int count = static_cast<int>(_itemArray.size());
    if (e.released(Key::Back)) {
        endScene();
    } else if (count > 0 && e.released(Key::Enter)) {
        choose(_focus);
    } else if (count > 0 && (e.released(Key::Up) || e.released(Key::Down))) {
        SoundPlayer::playEffect("select");
        setFocus((_focus + (e.keyCode == Key::Up ? count - 1 : 1)) % count);
    }
}

void CourseSelectDialog::clickUp(const PointerEvent& e)
{
    BaseDialog::clickUp(e);
    if (const auto item = std::ranges::find(_itemArray, e.target, &Ref<Clip>::get); item != _itemArray.end())
        choose(static_cast<int>(item - _itemArray.begin()));
}

void CourseSelectDialog::choose(int index)
{
    _eventInfo = _courseArray[index].id;
    switchTo(_courseArray[index].id);
    endScene();
}
