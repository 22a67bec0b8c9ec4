#include "ui/dialog/account/BirthdaySetDlg.h"

#include "platform/core/Clock.h"
#include "ui/Global.h"
#include "utils/helpers/TimeUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr double ART_SCALE = 1.2;
constexpr qsizetype DATE_LENGTH = 10;
const QStringList PART_NAMES{"year", "mouth", "day"};

} // namespace

BirthdaySetDlg::BirthdaySetDlg() : AccountDlg("BirthdaySetDialog"), _selectionFrame(_art->child("sel_focus"))
{
    _art->setScale(ART_SCALE);
    for (const QString& name : PART_NAMES) {
        _parts << _art->child<TextField>(name);
        _parts.last()->setPointerMode(PointerMode::Whole);
    }
    _selectionFrame->setPointerMode(PointerMode::Ignored);
    _frameOffset = _selectionFrame->x() - _parts.first()->x();

    if (const QDate birthday = TimeUtil::parse(Global::__userInfo->_birthday.left(DATE_LENGTH)); birthday.isValid())
        showDate(birthday);
}

void BirthdaySetDlg::keyHandle(const KeyEvent& e)
{
    // Turning acts on the press, so that a held key repeats.
    if (e.pressed(Key::Up))
        step(+1);
    else if (e.pressed(Key::Down))
        step(-1);
    else if (e.released(Key::Left))
        select(_selected + _parts.size() - 1);
    else if (e.released(Key::Right))
        select(_selected + 1);
    else
        AccountDlg::keyHandle(e);
}

void BirthdaySetDlg::clickUp(const PointerEvent& e)
{
    const QString& name = e.targetName();
    if (PART_NAMES.contains(name))
        select(PART_NAMES.indexOf(name));
    else if (name == "up" || name == "down")
        step(name == "up" ? +1 : -1);
    else
        return AccountDlg::clickUp(e);
    SoundPlayer::playEffect("select");
}

void BirthdaySetDlg::select(qsizetype part)
{
    _selected = part % _parts.size();
    _selectionFrame->setX(_parts[_selected]->x() + _frameOffset);
}

void BirthdaySetDlg::step(int direction)
{
    const auto part = static_cast<AccountRules::DatePart>(_selected);
    showDate(AccountRules::stepBirthday(TimeUtil::parse(dateText()), part, direction, Clock::get().today().year()));
}

void BirthdaySetDlg::showDate(QDate date)
{
    const QStringList texts = TimeUtil::getCurTime(date).split('-');
    for (qsizetype i = 0; i < _parts.size(); ++i)
        _parts[i]->setText(texts.value(i));
}

QString BirthdaySetDlg::dateText() const
{
    return _parts[0]->text() + '-' + _parts[1]->text() + '-' + _parts[2]->text();
}

void BirthdaySetDlg::submit()
{
    Global::__userInfo->_birthday = dateText();
    endScene();
}
