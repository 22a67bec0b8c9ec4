#include "ui/dialog/ChangeNewUser.h"

#include "support/AccountRig.h"

namespace {

struct Way {
    std::vector<Qt::Key> keys;
    bool wantsChange;
};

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
