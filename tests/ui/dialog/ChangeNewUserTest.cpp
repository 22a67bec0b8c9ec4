#include "ui/dialog/ChangeNewUser.h"

#include "support/AccountRig.h"

namespace {

struct Way {
    std::vector<Qt::Key> keys;
    bool wantsChange;
};

struct Closing {
    const char* name;
    /// Whether an Enter went down before the card came.
    bool isHeld;
    std::function<void(AppRig&)> act;
    /// Empty when the card is still open.
    std::optional<bool> wantsChange;
};

/// Waits, then presses Enter, as a child who goes on pressing it.
std::function<void(AppRig&)> enterAfter(Millis time)
{
    return [time](AppRig& app) {
        app.wait(time);
        app.press(Qt::Key_Return);
    };
}

} // namespace

TEST(ChangeNewUser, TheRemoteReachesBothButtonsAndBackStillSaysNo)
{
    AppRig app;
    app.launchToStartScreen();
    const Way ways[] = {
        {{Qt::Key_Return}, false},
        {{Qt::Key_Right, Qt::Key_Return}, true},
        {{Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, false},
        {{Qt::Key_Right, Qt::Key_Escape}, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way.keys));
        const auto card = app.open<ChangeNewUser>();
        const SceneResults results(*card);
        app.wait(2s);
        EXPECT_TRUE(app.shows("back_btn/focusRing"));
        for (const Qt::Key key : way.keys) {
            if (key == Qt::Key_Right) {
                app.press(key);
                EXPECT_TRUE(app.shows("user_change/focusRing"));
                EXPECT_FALSE(app.shows("back_btn/focusRing"));
            } else {
                app.press(key);
            }
        }
        EXPECT_FALSE(app.isOpen<ChangeNewUser>());
        EXPECT_EQ(results.only<bool>(), way.wantsChange);
    }
}

TEST(ChangeNewUser, AnEnterOfTheFirstTwoSecondsLeavesItOpenWhileBackAndTapsCloseIt)
{
    AppRig app;
    app.launchToMainMenu(); // Which acts on no key that goes down.
    const Closing closings[] = {
        {"Enter after 0.18 s", false, enterAfter(180ms), {}},
        {"Enter on the right button after 1.9 s",
         false,
         [](AppRig& app) {
             app.press(Qt::Key_Right);
             app.wait(1900ms);
             app.press(Qt::Key_Return);
         },
         {}},
        {"Enter let go after 3 s",
         true,
         [](AppRig& app) {
             app.wait(3s);
             app.keyUp(Qt::Key_Return);
         },
         {}},
        {"Enter held from before, going down again and again as a held key does, let go after 3 s",
         true,
         [](AppRig& app) {
             for (int repeat = 0; repeat < 30; ++repeat) {
                 app.wait(100ms);
                 app.keyDown(Qt::Key_Return);
             }
             app.keyUp(Qt::Key_Return);
         },
         {}},
        {"Enter after 2 s", false, enterAfter(2s), false},
        {"BACK at once", false, [](AppRig& app) { app.press(Qt::Key_Escape); }, false},
        {"a tap on the backdrop at once", false, [](AppRig& app) { app.tap(QPointF(20, 700)); }, false},
        {"a tap on 记住了 at once", false, [](AppRig& app) { app.tap("back_btn"); }, false},
        {"a tap on the change at once", false, [](AppRig& app) { app.tap("user_change"); }, true},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        if (closing.isHeld)
            app.keyDown(Qt::Key_Return); // As the child goes through the welcome.
        const auto card = app.open<ChangeNewUser>();
        const SceneResults results(*card);
        closing.act(app);
        EXPECT_EQ(app.isOpen<ChangeNewUser>(), !closing.wantsChange.has_value());
        if (closing.wantsChange)
            EXPECT_EQ(results.only<bool>(), *closing.wantsChange);
        else
            EXPECT_TRUE(app.texts().contains(Global::getValue("passwd").toString()));
        card->endScene();
        if (closing.isHeld)
            app.keyUp(Qt::Key_Return);
        app.settle();
    }
}
