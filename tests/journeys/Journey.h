#pragma once

#include "support/AppRig.h"

/// A journey through the whole app at a child's pace: each step leaves the screen a second to move.
struct Journey : testing::Test {
    template <class Scene>
    void await()
    {
        app.waitUntil([&] { return app.isOpen<Scene>(); }, std::chrono::minutes(2));
        app.wait(std::chrono::seconds(1));
    }
    void press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys) {
            app.press(key);
            app.wait(std::chrono::seconds(1));
        }
    }

    AppRig app;
};
