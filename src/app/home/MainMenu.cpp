#include "app/home/MainMenu.h"

#include "app/games/MsgWang.h"
#include "app/home/ArrivalGuide.h"
#include "app/home/MsgLian.h"
#include "app/home/MsgXue.h"
#include "app/match/MsgByb.h"
#include "app/user/UserPage.h"
#include "platform/display/Stage.h"
#include "ui/GuideManager.h"
#include "ui/Symbols.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/widget/FocusUtil.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/web/UserInfo.h"

namespace {

constexpr double HEAD_TOP = 10;

Ref<MenuPopup> makePopup(MenuCarousel::Item item)
{
    switch (item) {
    case MenuCarousel::Item::Learn:
        return make<MsgXue>();
    case MenuCarousel::Item::Compare:
        return make<MsgByb>();
    case MenuCarousel::Item::Practise:
        return make<MsgLian>();
    case MenuCarousel::Item::Play:
        break;
    }
    return make<MsgWang>();
}

} // namespace

MainMenu::MainMenu(BaseScene& scene, Ref<Clip> mc) : _scene(scene), _mc(std::move(mc)), _head(makeSymbol("UserHead"))
{
    _head->setName("user_head");
    _head->setPointerMode(PointerMode::Button);
    listen(scene, CustomEvent::UPDATE_USER_HEAD, [this] { updateHead(); });
}

void MainMenu::showHead()
{
    updateHead();
    _scene.addUI(_head, 0, HEAD_TOP);
}

void MainMenu::updateHead()
{
    _head->child<Clip>("image/image_mc")->stopAt(Global::__userInfo->_defheadid);
    _head->setVisible(true);
}

void MainMenu::arrive()
{
    _menuType = MenuType::Menu;
    _bKeyflg = true;
    _bar = make<MenuBar>(_scene, _mc);
    _carousel = make<MenuCarousel>(_mc->child<Clip>("item_mc"));
    listen(*_carousel, MenuCarousel::Focused, [this] { checkCompareGuide(); });
    if (OnOffUtil::isGuideOn())
        onGuide();
}

void MainMenu::leave()
{
    _menuType = MenuType::StartScreen;
    _carousel.reset();
    _bar.reset();
    GuideManager::getManager().stop();
    FocusUtil::removeFocus();
    _head->removeFromParent();
}

/// Left and Right turn the carousel, or move along the top row once Up has led there: the head, then the bar.
void MainMenu::keyHandle(const KeyEvent& e)
{
    const QList<Ref<Node>> row = topRow();
    const qsizetype onTop =
        std::ranges::find_if(row, [](const Ref<Node>& place) { return FocusUtil::isFocus(place); }) - row.begin();
    const bool isOnTop = onTop < row.size();
    if ((e.released(Key::Left) || e.released(Key::Right)) && !isOnTop) {
        _carousel->moveItem(e.keyCode == Key::Left ? -1 : 1);
    } else if (e.released(Key::Left) || e.released(Key::Right)) {
        const qsizetype next = std::clamp<qsizetype>(onTop + (e.keyCode == Key::Left ? -1 : 1), 0, row.size() - 1);
        if (next != onTop) {
            FocusUtil::setFocus(row[next]);
            SoundPlayer::playEffect("select");
        }
    } else if (e.released(Key::Up)) {
        if (!isOnTop)
            focusHead();
    } else if (e.released(Key::Down)) {
        focusCarousel();
    } else if (e.released(Key::Menu)) {
        gotoUserPage();
    } else if (e.released(Key::Enter) && isOnTop) {
        pressOnTop(onTop);
    } else if (e.released(Key::Enter)) {
        gotoMenu3();
    }
}

QList<Ref<Node>> MainMenu::topRow() const
{
    QList<Ref<Node>> row{_head};
    for (const char* name : MenuBar::BUTTONS)
        row << _bar->button(name);
    return row;
}

void MainMenu::pressOnTop(qsizetype place)
{
    if (place == 0) {
        gotoUserPage();
        SoundPlayer::playEffect("select");
        return;
    }
    const Ref<Node> button = topRow()[place];
    // The page that the button opens may take the ring; it comes back to the button when the page closes.
    if (const auto page = _bar->press(button->name()))
        listen(*page, CustomEvent::EXIT_SCENE, [this, button] {
            if (isShown())
                FocusUtil::setFocus(button);
        });
}

void MainMenu::clickHandle(const PointerEvent& e)
{
    if (_carousel->isCurrent(e.target)) {
        gotoMenu3();
    } else if (e.target == _head.get()) {
        SoundPlayer::playEffect("select");
        gotoUserPage();
    } else {
        _bar->clickHandle(e);
    }
}

void MainMenu::swipeHandle(const PointerEvent& e)
{
    if (!acceptsInput() || e.offset.x() == 0)
        return;
    // The swipe chose from the carousel, so the ring leaves the top row for it, and Enter opens what it shows.
    if (isOnTop()) {
        FocusUtil::removeFocus();
        _carousel->setItemFocus();
    }
    _carousel->moveItem(-e.offset.x());
}

bool MainMenu::isOnTop() const
{
    return std::ranges::any_of(topRow(), [](const Ref<Node>& place) { return FocusUtil::isFocus(place); });
}

void MainMenu::focusHead()
{
    FocusUtil::setFocus(_head);
    SoundPlayer::playEffect("select");
    _carousel->clearItemFocus();
}

void MainMenu::focusCarousel()
{
    FocusUtil::removeFocus();
    _carousel->speakItem();
    _carousel->setItemFocus();
}

void MainMenu::gotoMenu3()
{
    const auto popup = makePopup(_carousel->current());
    _carousel->listen(*popup, CustomEvent::ENTER_3_SCENE, [this] { showBehindPopup(true); });
    // Rather than "Exit3Scene", which a pop-up that is ended from outside never sends.
    _carousel->listen(*popup, CustomEvent::EXIT_SCENE, [this] { showBehindPopup(false); });
    popup->popUpScene(&_scene);
    SoundPlayer::playEffect("open");
}

void MainMenu::showBehindPopup(bool isOpen)
{
    _menuType = isOpen ? MenuType::Popup : MenuType::Menu;
    _carousel->setVisible(!isOpen);
    _bar->setVisible(!isOpen);
    updateHead();
    _head->setVisible(!isOpen);
}

void MainMenu::gotoUserPage()
{
    const auto page = make<UserPage>();
    listen(*page, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) { userPageClosed(e.info<bool>()); });
    page->startScene();
}

void MainMenu::userPageClosed(bool isAccountChanged)
{
    if (isAccountChanged)
        Global::__userInfo->update();
    Stage::get().setFocus(nullptr);
    if (!isShown())
        return;
    _bar->showSwitches();
    // The ring stays where it was before the child's page, on the head or the top row, or the carousel has it.
    if (!isOnTop())
        _carousel->setItemFocus();
    if (_showRunFirstTishi)
        showPictureGuide(GuideMcDlg::Type::MainMenu);
}

void MainMenu::onGuide()
{
    const auto guide = ArrivalGuide::takeDue();
    if (!guide)
        return;
    const auto ended = [this, isFirstInstall = guide->isFirstInstall()] {
        _carousel->slideIn(_carousel->owned([this] { _bKeyflg = true; }));
        if (isFirstInstall)
            showAccountCard();
    };
    _bKeyflg = false;
    _carousel->park();
    guide->play(*_mc->child("guide_layer"), _carousel->owned(ended));
}

void MainMenu::showAccountCard()
{
    const auto card = make<ChangeNewUser>();
    _carousel->listen(*card, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) {
        if (e.info<bool>()) {
            _showRunFirstTishi = true;
            gotoUserPage();
        } else {
            showPictureGuide(GuideMcDlg::Type::MainMenu);
        }
    });
    card->startScene();
}

void MainMenu::checkCompareGuide()
{
    // Not over a screen that was opened while the item was still sliding in.
    const bool isInView = _carousel->current() == MenuCarousel::Item::Compare && BaseScene::getSceneTotals() == 1;
    if (isInView && Global::firstTime("bybGuideShow"))
        showPictureGuide(GuideMcDlg::Type::Compare);
}

void MainMenu::showPictureGuide(GuideMcDlg::Type type)
{
    make<GuideMcDlg>(type)->popUpScene(&_scene);
}
