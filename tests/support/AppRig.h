#pragma once

#include "app/home/MenuCarousel.h"
#include "support/LocalServer.h"
#include "support/Rig.h"
#include "ui/BaseScene.h"
#include "ui/Global.h"

/// The whole app on a Rig. It is not started until the test says so, so that files can be laid out first.
class AppRig : public Rig {
public:
    AppRig() : AppRig(Options{}) {}
    explicit AppRig(Options options);
    ~AppRig() override;

    /// Running from the start, on the rig's clock.
    LocalServer server;
    /// The settings that the next launch() gets.
    Deployment deployment;

    /// Starts the app, as on the command line. A run still under way is cut short first, as by a kill.
    void launch();
    /// The same, with a server so quick that what the app asked for at start-up is answered before the clock
    /// moves at all, and so before anything that the app has put off to the next turn.
    void launchAnsweringFirst();
    /// Launches, skips any intro and waits for the start screen to come to rest.
    void launchToStartScreen();
    /// Goes on from there by pointer: signs up or logs in, and gets past the greeting and the account card.
    /// The sounds, toasts and requests of the way are taken from the journal.
    void launchToMainMenu();
    /// From the main menu: swipes to that item, past its guide, taps it and waits for its pop-up to come to rest.
    void openMenu(MenuCarousel::Item item);
    /// Then taps one of the pop-up's buttons, like "btn1".
    void openMenu(MenuCarousel::Item item, const QString& button);
    /// The app on another device, with a home folder of its own, takes this one's place. The server stays.
    void launchOnAnotherDevice();
    bool hasQuit() const { return _hasQuit; }

    /// Whether a scene of that class is open.
    template <class Scene>
    bool isOpen() const
    {
        return BaseScene::getScene<Scene>() != nullptr;
    }

    /// Constructs a scene and starts it on the UI root.
    template <class Scene, class... Args>
    Ref<Scene> open(Args&&... args)
    {
        auto scene = make<Scene>(std::forward<Args>(args)...);
        scene->startScene();
        settle();
        return scene;
    }

    /// The names of the things that wear a ring of the remote's focus, bottom first: on the screen on top and on
    /// the dialogs over it, as a screen covers what lies beneath it and a dialog does not.
    QStringList ringed();

    /// The actions sent to the web server since the last call.
    QStringList takeRequests() { return journal().take("request"); }

    /// Saves the screen as build/tour/`name`.png.
    void shoot(const QString& name);

protected:
    int stalledTransfers() const override { return server.stalled(); }
    QString screenName() override;

private:
    void start();
    void dismissPictureGuide();

    bool _hasLaunched = false;
    bool _hasQuit = false;
};
