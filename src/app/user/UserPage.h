#pragma once

#include "ui/BaseScene.h"

class AccountTab;
class IntroTabs;

/// The parents' centre, behind the parental gate: account and settings, study report, series and brand.
/// Its result is a bool: whether the account record may have changed.
class UserPage : public BaseScene {
public:
    /// Each is a frame of the movie.
    enum Tab { ACCOUNT_TAB = 1, REPORT_TAB, SERIES_TAB, BRAND_TAB };

    explicit UserPage(int frame = ACCOUNT_TAB);
    ~UserPage() override;

    void pause() override;
    void resume() override;
    void keyHandle(const KeyEvent& e) override;

    // For the tabs.

    Clip& movie() const { return *_rootMC; }
    void markChanged() { _bupdate = true; }
    /// Pops up a dialog that may change the account, and shows the account again after it.
    void openAccountDialog(const Ref<BaseScene>& dialog);
    /// With `startsTyping` its field takes the focus at once.
    void openFeedback(bool startsTyping);

protected:
    void load() override;
    void unload() override;
    void completeHandler() override;
    void backBtnClick() override;

private:
    void askAtGate();
    void switchTo(int tab);
    void setUp(int tab);
    void showReport();
    void clicked(const PointerEvent& e);

    const int _firstTab;
    /// The tab that was set up last; 0 before the first.
    int _tab = 0;
    bool _bupdate = false;
    bool _hasDetachedMainScene = false;
    std::unique_ptr<AccountTab> _account;
    std::unique_ptr<IntroTabs> _intro;
};
