#pragma once

#include "model/LujingModel.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widget/FocusRing.h"
#include "utils/video/LearningPath.h"

class EncSprite;
class VideoController;

/// The player of the character videos. Once it has ended it sends COMPLETE_EVENT if its last video
/// has played to the end, or CLOSE_EVENT if it was left with BACK.
///
/// On a remote, Enter acts where the ring is: at first on the play button, which it pauses and plays on.
/// Up and Down move the ring to the video itself (Enter fills the screen), to the story icon and to the
/// learning-path switch; Left and Right go on switching between a card's two videos. After a failed load
/// the ring lies on the video, and Enter loads it again.
class VideoTV : public BaseDialog {
public:
    /// Plays the video of character `num` of `swfArr`; of the first one in automatic study.
    /// With `nextBoo` the characters are a card's two: the second follows the first, and the arrows switch.
    explicit VideoTV(QStringList swfArr, int num = 0, bool nextBoo = true);

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    void resume() override;

protected:
    void load() override;
    void unload() override;
    void completeHandler() override;
    void clickDown(const PointerEvent& e) override;
    void clickUp(const PointerEvent& e) override;
    void clickOut(const PointerEvent& e) override;

private:
    void addControlBar();
    bool hasMovie() const;
    void finish(EventType<> how);

    // The videos.
    void startVideo(int index);
    void loadVideo();
    void videoLoaded(bool ok);
    void removeView();
    void startUpdates();
    void update();
    void videoEnded();
    void setPlaying(bool play);
    void stopAll(bool play);

    // Keys.
    void keyDown(Key key);
    void keyUp(Key key);
    static bool leaveAutoStudy();

    // Where Enter acts.
    enum class Stop { Play, Path, Story, Screen };
    void moveStop(Key arrow);
    void setStop(Stop stop);
    void placeRing();
    void act();
    bool showsStoryIcon() const;

    // The learning path and the story.
    void refreshPath();
    void switchPath();
    void openPathDialog();
    void openStory();

    QStringList _swfArr;
    int _num;
    bool _nextBoo;
    int videoNum = 0;

    bool isplay = false;
    bool backBoo = false; ///< `isplay` before the last pause().
    bool _hasFailed = false;
    Task _updates;

    LujingModel _lujingModel;
    LearningPath _path;

    Ref<EncSprite> _swfSp;
    Ref<VideoController> _videoBar;
    Ref<Clip> _replayBtn;
    Ref<Clip> _prevVideoBtn;
    Ref<Clip> _nextVideoBtn;
    Ref<Clip> _pathBtn;
    Ref<Clip> _container;
    Stop _stop = Stop::Play;
    Ref<FocusRing> _focusRing = make<FocusRing>();
};
