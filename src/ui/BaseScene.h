#pragma once

#include "base/CustomEvent.h"
#include "ui/AppRoot.h"
#include "ui/BaseUI.h"

/// The base of every screen and dialog: 1280 by 720 units that catch every touch.
///
/// A scene takes the keys when it is constructed, and is shown once. From then on it keeps itself alive
/// until it ends. Ending cancels every callback that it or anything within it owns, calls unload(), and
/// hands the keys back.
class BaseScene : public BaseUI, public KeyHandler {
public:
    /// What the two-player game needs to know of the listed scenes.
    enum class Role { Ordinary, MatchLobby, Match };

    explicit BaseScene(bool bMain = false);
    ~BaseScene() override;

    // Showing and ending.

    /// On the UI root, scaled to the screen.
    bool startScene();
    /// Inside `parent`, in its coordinates.
    bool popUpScene(Node* parent);
    /// In place of `oldScene`, which ends; its last picture stays behind until any scene next ends.
    bool startSceneAndFinish(BaseScene* oldScene, Node* parent = nullptr);

    /// False, and nothing happens, when the scene is not on the display. `bHide` removes the backdrop snapshot.
    /// Scenes popped up inside it are released with it, without sending "ExitScene".
    bool endScene(bool bHide = true) { return endPopUpScene(bHide); }
    bool endPopUpScene(bool bHide = true);
    bool hasEnded() const { return _state == State::Ended; }

    /// The app goes to the background, and returns.
    virtual void pause() { _pause = true; }
    virtual void resume() { _pause = false; }

    /// Restarts the idle count. Act on a key's release; use its press only for looks.
    void keyHandle(const KeyEvent& e) override;

    virtual Role role() const { return Role::Ordinary; }

    /// The result, sent with "ExitScene".
    std::any _eventInfo;

    // All scenes.

    static void loadGlobal();
    static void unloadGlobal();
    /// Ends every scene but the main one, oldest first.
    static void gotoHome();
    static void pauseSceneAll();
    static void resumeSceneAll();
    static int getSceneTotals();
    /// The oldest listed scene of that class, or null.
    template <class T>
    static Ref<T> getScene()
    {
        for (const auto& scene : listedScenes()) {
            if (auto found = std::dynamic_pointer_cast<T>(scene))
                return found;
        }
        return nullptr;
    }
    /// Oldest first.
    static std::vector<Ref<BaseScene>> listedScenes();

    /// The start screen; "LogoutUser" and "UpdateUserHead" are dispatched on it.
    static BaseScene* mainScene();
    /// A scene that covers the main scene takes it off the display meanwhile. True when it was on it.
    static bool removeMainScene();
    static void addMainScene();

    static bool isPking();
    static void removeBiyibiScene();
    static void addBiyibiScene();

protected:
    /// Builds the content. Overrides call the base first.
    virtual void load();
    /// Gives back whatever the scene holds outside itself. The base silences the sound channels, stops the
    /// guide and sends "ExitScene". Listeners, timers and children need no care: they end by themselves.
    virtual void unload();

    /// Loads a UI movie, like "data/swf_ui/start", into `_rootMC` and then calls completeHandler().
    /// If it cannot be loaded the scene ends.
    void loadSwf(const QString& path);
    /// The base puts the movie on top.
    virtual void completeHandler();

    /// Listens for pointer events anywhere in this scene, except in scenes popped up inside it.
    Task onPointer(EventType<PointerEvent> type, std::function<void(const PointerEvent&)> handler);

    /// Adds the corner buttons. The scene itself reacts to home and next, named "_homeBtn" and "_nextBtn".
    void showBtn(bool home, bool next, bool back = false);
    /// Sends BACK.
    virtual void backBtnClick();

    /// Starts calling tishiHandler() each second while the scene is not paused, counting on from where it was.
    void startTishi();
    void stopTishi() { _timer.cancel(); }
    void resetTishi() { _timeCount = 0; }
    virtual void tishiHandler(int /*count*/) {}

    Ref<Clip> _rootMC;
    Ref<Clip> _homeBtn;
    Ref<Clip> _nextBtn;
    Ref<Clip> _backBtn;
    bool _pause = false;

private:
    enum class State { Constructed, Shown, Ended };
    enum class Farewell { Announced, Silent };

    void takeKeys();
    void giveKeysBack();
    void unlist();
    void release(Farewell farewell);
    void returnToDisplay();

    State _state = State::Constructed;
    Farewell _farewell = Farewell::Announced;
    Ref<BaseScene> _self;
    KeyHandler* _oldFunction = nullptr;
    Task _timer;
    int _timeCount = 0;
};
