#include "ui/dialog/LujingSetDlg.h"

#include "support/AppRig.h"

namespace {

struct LujingSetDlgTest : testing::Test {
    void SetUp() override { app.launchToStartScreen(); }
    void TearDown() override
    {
        Global::_isLujingMode = false;
        Global::_lujingMode.clear();
        Global::saveLujingMode();
    }

    /// Twelve segments of a second each.
    void open(int totalTime = 12'000)
    {
        QList<BetweenInfo> segments;
        for (int second = 0; second < 12; ++second)
            segments.push_back({second * 1000, second * 1000 + 1000});
        const auto dialog = app.open<LujingSetDlg>(totalTime, segments);
        app.owner().listen(*dialog, CustomEvent::LUJINGMODE_SET, [this] { ++stored; });
    }

    static QList<int> storedPath()
    {
        Global::initLujingMode();
        return Global::_lujingMode;
    }
    QString text(const QString& field) { return app.find<TextField>(field)->text(); }
    /// The path whose check mark shows, and the row or button that has the focus, counted from 1.
    std::pair<int, int> looks()
    {
        std::pair<int, int> looks;
        for (int row = 1; row <= 4; ++row) {
            const QString name = row == 4 ? "btn_ok" : "mode" + QString::number(row);
            if (row < 4 && app.shows(name + "/visible_mc"))
                looks.first = row;
            if (app.find<Clip>(name)->currentFrame() == 2)
                looks.second = row;
        }
        return looks;
    }

    AppRig app;
    int stored = 0;
};

} // namespace

TEST_F(LujingSetDlgTest, OpensOnTheStoredPathAndTellsTheLengthOfEach)
{
    Global::_lujingMode = LujingSetDlg::_MODE2_ARRAY;
    Global::saveLujingMode();
    app.launchToStartScreen(); // A restart.
    Global::initLujingMode();
    open();
    EXPECT_EQ(looks(), std::pair(2, 2));
    EXPECT_EQ(text("totaltime1"), "00分04秒") << "segments 1, 5, 9 and 11: there is no 14th";
    EXPECT_EQ(text("totaltime3"), "00分01秒");
    EXPECT_EQ(text("lj_totaltime"), "00分03秒");
    EXPECT_EQ(text("totaltime"), "00分12秒");
    app.press(Qt::Key_Escape);

    for (const QList<int>& other : {QList<int>(), QList<int>{1, 5}}) {
        Global::_lujingMode = other;
        open(0);
        EXPECT_EQ(looks(), std::pair(1, 1));
        EXPECT_EQ(text("totaltime"), "00分00秒");
        app.press(Qt::Key_Escape);
    }
    EXPECT_EQ(stored, 0);
}

TEST_F(LujingSetDlgTest, StoresOnEnterOrOkButNotOnATapAlone)
{
    open();
    app.tap("mode3");
    EXPECT_EQ(looks(), std::pair(3, 3));
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(storedPath().isEmpty());

    open();
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Return);
    EXPECT_EQ(storedPath(), LujingSetDlg::_MODE3_ARRAY);
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Up);
    app.press(Qt::Key_Up);
    EXPECT_EQ(looks(), std::pair(3, 1));
    app.press(Qt::Key_Escape);
    EXPECT_EQ(storedPath(), LujingSetDlg::_MODE3_ARRAY);

    open();
    app.tap("mode2");
    app.tap("btn_ok");
    EXPECT_FALSE(app.isOpen<LujingSetDlg>());
    EXPECT_EQ(storedPath(), LujingSetDlg::_MODE2_ARRAY);
    EXPECT_EQ(stored, 2);
}
