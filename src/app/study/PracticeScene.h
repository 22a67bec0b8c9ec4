#pragma once

#include "app/study/FlashCard.h"
#include "app/study/ReviewWalk.h"
#include "app/study/StudyCard.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

/// The review: the studied cards of the current course as flash cards, turned by hand or by themselves.
class PracticeScene : public BaseScene {
public:
    PracticeScene();

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

protected:
    void load() override;
    void unload() override;
    void completeHandler() override;

private:
    /// In the order of the remote's focus.
    enum Control { PREVIOUS, AUTOMATIC, NEXT, SOUND, CONTROLS };

    void begin();
    void operate(int control);
    void leftBtnFun();
    void rightBtnFun();
    void okBtnFun();
    void soundIconFun();
    void setAutomatic(bool on);
    void quitAutomatic();

    void changeText();
    void prvChangeText();
    void changeCard();
    void turnCard();
    void revealCharacter();
    void startPage();
    void addText();

    void reviewFun();
    void askForMore();

    ReviewWalk _walk;
    StudyCard _card;
    Ref<FlashCard> _flashCard;
    std::array<Ref<Clip>, CONTROLS> _controls;
    int _currentNum = PREVIOUS;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    /// False during the opening, and while the card turns or fades.
    bool _keyActivity = false;
    /// Today's cards are done, and the child has not yet asked for more.
    bool _isBetweenRounds = false;
    bool _isAutomatic = false;
    bool _isSoundOn = true;
    /// The end of the sound, or of the time, after which automatic mode goes on.
    Task _autoChangeText;
};
