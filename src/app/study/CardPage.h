#pragma once

#include "app/study/CardSheet.h"
#include "app/study/CardStory.h"
#include "ui/BaseScene.h"
#include "ui/widget/FocusRing.h"

/// Shows the card `Global::__curCardId`, and those after it, and records each as studied.
/// While `Global::cardAutoPlay` is on, it goes through their sounds and videos by itself.
class CardPage : public BaseScene {
public:
    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

protected:
    void load() override;
    void unload() override;
    void completeHandler() override;
    void tishiHandler(int count) override;
    void backBtnClick() override;

private:
    /// What Enter acts on. A touch makes its control the current item and sends Enter; the arrows move it.
    enum class Item {
        AutoStudy,
        Video1,
        Video2,
        NextCard,
        Sentence,
        Strokes1,
        Strokes2,
        Story,
        Pinyin1,
        Pinyin2,
        Picture1,
        Picture2
    };
    static constexpr int ITEMS = 12;

    void openCard();
    void initCardInfo();
    void gotoNextCard();

    void setItem(Item item);
    void moveItem(Key arrow);
    void act();
    void mouseDown(const PointerEvent& e);
    void mouseUp(const PointerEvent& e);
    void releaseButtons();
    void speak(int side);

    void playSWF(int firstSide);
    void videoCompleted();
    void videoClosed();
    void gotoStrokesPage(int side);
    static QString getStudyAllHanZi();

    void startAutoStudy();
    void runAutoStudy();
    void playSoundAuto();
    void quitAutoStudy();

    const Ref<Node>& control(Item item) const { return _controls[static_cast<int>(item)]; }
    /// The controls whose frames show their state.
    Clip& button(Item item) const { return dynamic_cast<Clip&>(*control(item)); }

    StudyCard _card;
    Ref<CardSheet> _sheet;
    Ref<CardStory> _story;
    std::array<Ref<Node>, ITEMS> _controls;
    Item _item = Item::Video1;
    Ref<FocusRing> _focusRing = make<FocusRing>();
    /// The step of automatic study; StudyCard::STEPS once the sounds are done.
    int _soundNum = 0;
    /// A video that ran to its end leaves it set, and so keeps the idle hint quiet for good.
    bool _isVideoOpened = false;
    /// The touch under way began while the story played, so it only stops the story.
    bool _touchStopsStory = false;
};
