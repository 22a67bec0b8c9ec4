#pragma once

#include "ui/BaseScene.h"
#include "utils/web/PostPHP.h"

/// The main scene's start screen: its two buttons, and the ways from them to a logged-in account.
/// A device without an account signs up by itself.
class StartScreen : public Owner {
public:
    /// `mc` is the scene's movie. `loggedIn` gets the server's account record.
    StartScreen(BaseScene& scene, Ref<Clip> mc, Callback<QJsonObject> loggedIn);

    static bool hasStoredAccount();

    /// The opening has come to rest.
    void arrive();
    /// The movie is about to play on into the menu.
    void leave();

    bool acceptsInput() const { return _mc->isAt("start"); }
    void keyHandle(const KeyEvent& e);
    void clickHandle(const PointerEvent& e);

    void gotoSignDlg();

private:
    enum class Focus { Start, Login };
    enum class Success { Announced, Silent };

    void showFristLogo();
    void showFocus();
    Ref<Clip> startButton() const { return _mc->child<Clip>("start_btn"); }

    void gotoStart();
    void SignUp();
    void signedUp(const PostPHP& request);
    void LogIn(Success success);

    BaseScene& _scene;
    Ref<Clip> _mc;
    Callback<QJsonObject> _loggedIn;
    /// The distribution channel's logo, which is shown until the first log-in.
    Ref<Node> _channelLogo;
    Focus _menuIndex = Focus::Start;
};
