#include "app/home/MenuBar.h"

#include "app/home/CalendarDialog.h"
#include "app/user/NewsListPage.h"
#include "ui/widget/FocusRing.h"
#include "ui/widget/NewSprite.h"
#include "utils/helpers/CommUtil.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/sound/BgSoundPlayer.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr int SWITCH_ON = 1;
constexpr int SWITCH_OFF = 2;

constexpr double BADGE_INSET = 35;

constexpr const char* FIRST_CALENDAR_DAY = "2016-06-14";

int unseenCalendarDays()
{
    const QString lastSeen = Global::getValue(CalendarDialog::LAST_OPENED_KEY).toString();
    return CommUtil::subTime(Global::__userInfo->_curday, lastSeen.isEmpty() ? FIRST_CALENDAR_DAY : lastSeen);
}

} // namespace

MenuBar::MenuBar(BaseScene& scene, Ref<Clip> mc) : _scene(scene), _mc(std::move(mc))
{
    showSwitches();
    initNewFlg();
}

void MenuBar::showSwitches()
{
    BaseUI::setMovieClipFrame(_mc, "bgsound_btn", OnOffUtil::isSoundOn() ? SWITCH_ON : SWITCH_OFF);
    BaseUI::setMovieClipFrame(_mc, "guide_btn", OnOffUtil::isGuideOn() ? SWITCH_ON : SWITCH_OFF);
}

void MenuBar::setVisible(bool visible)
{
    for (const char* name : {"guide_btn", "bgsound_btn", "msg_btn", "calendar_btn"})
        _mc->child(name)->setVisible(visible);
}

void MenuBar::clickHandle(const PointerEvent& e)
{
    press(e.targetName());
}

Ref<BaseScene> MenuBar::press(const QString& name)
{
    if (name == "bgsound_btn")
        toggleMusic();
    else if (name == "msg_btn")
        return gotoNews();
    else if (name == "calendar_btn")
        return gotoCalendar();
    return nullptr;
}

void MenuBar::toggleMusic()
{
    OnOffUtil::soundOnOff();
    showSwitches();
    if (OnOffUtil::isSoundOn()) {
        BgSoundPlayer::load();
        BgSoundPlayer::play();
    } else {
        BgSoundPlayer::unload();
    }
}

Ref<BaseScene> MenuBar::gotoNews()
{
    const auto news = make<NewsListPage>();
    listen(*news, CustomEvent::EXIT_SCENE, [this] { initNewFlg(); });
    news->popUpScene(&_scene);
    return news;
}

Ref<BaseScene> MenuBar::gotoCalendar()
{
    const auto calendar = make<CalendarDialog>();
    listen(*calendar, CustomEvent::EXIT_SCENE, [this] { initNewFlg(); });
    calendar->startScene();
    return calendar;
}

void MenuBar::initNewFlg()
{
    showBadge("calendar_btn", unseenCalendarDays());
    showBadge("msg_btn", RecordInfo::getInstance().getMessageNewTotal());
}

void MenuBar::showBadge(const QString& buttonName, int count)
{
    const auto button = _mc->child(buttonName);
    if (const auto old = button->findChild(FocusRing::BADGE))
        old->removeFromParent();
    if (count <= 0)
        return;
    const auto badge = button->add<NewSprite>(count);
    badge->setName(FocusRing::BADGE);
    badge->setPosition(button->width() - badge->width() - BADGE_INSET, -BADGE_INSET);
}
