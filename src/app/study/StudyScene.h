#pragma once

#include "app/study/GridCells.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

/// The card grid: the current course, fifteen cards to a page, open as far as the child's pace allows.
/// It first sees to it that the course is on the device and loaded, and ends when that fails.
class StudyScene : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void unload() override;
    void completeHandler() override;
    void tishiHandler(int count) override;

private:
    enum class Area { Cards, HomeButton, CourseButton };
    enum class Means { Tap, Key };

    // The course; in StudySceneCourse.cpp.

    void prepareCourse();
    void exitDownload(bool isThere);
    void exitSelect(const CustomEvent& e);
    void chooseCourse();
    void exitSelectCourse(const CustomEvent& e);
    void fetchChosenCourse(const Action& fetched);
    void loadDatas();
    void onSwitchCourse();
    void reload(const QString& waitingText, const QString& failureText, const Action& loaded);

    // The display.

    bool isShown() const { return _cells && _total > 0; }
    void init();
    bool readDeck();
    void initMC();
    void showStartPage();
    void updateTitle();
    void update(bool bShowTs = false);
    void updatePage();
    void updateCard();
    void updateFocus();

    // Input.

    void cardsKey(Key key);
    void topBarKey(Key key);
    void clickHandle(const PointerEvent& e);
    void onSwipe(const PointerEvent& e);
    void moveBar(const PointerEvent& e);

    // What opens over the grid.

    void actOnSelection(Means means);
    void openCard(int cardId);
    void exitCardPage();
    void showDayLockDlg();
    void showNotice(const QString& text);

    /// The number of cards; 0 while a course is being prepared.
    int _total = 0;
    /// The last open card.
    int _lockId = 0;
    DeckPager _pager;
    std::optional<GridCells> _cells;
    Area _menuType = Area::Cards;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    Ref<Clip> _courseBtn;
    double _barStartPos = 0;
    /// False while a card, a notice or the course choice is open.
    bool _bSwipeEnable = true;
    /// This visit has looked whether the whole course is learned.
    bool _bFirstShow = false;
};
