/*
 * Draws a white page through a mask of dots and counts the dot centres that show white, as the
 * mask grows, is scaled, and is cleared and drawn again elsewhere.
 */
#include "support/Rig.h"

TEST(GrowingMask, ShowsEveryShapeThroughGrowthScalingAndClearing)
{
    Rig rig;
    const auto page = rig.stage().add<Node>();
    page->graphics().fillRect({0, 0, 1280, 720}, Qt::white);
    const auto mask = make<Node>();
    page->setMask(mask);

    // From right to left and upwards, so that the mask's corner moves as it grows.
    constexpr int DOTS = 30;
    const auto dot = [](int i) { return QPoint(620 - 20 * i, 330 - 10 * i); };
    const auto addDots = [&](QPoint offset) {
        for (int i = 0; i < DOTS; ++i) {
            mask->graphics().fillCircle(dot(i) + offset, 4, Qt::red);
            // Drawing after each dot takes the mask through every size on the way, not just the
            // last.
            rig.picture();
        }
    };
    const auto dotsShown = [&](QPoint offset, int scale) {
        QImage whole(1280, 720, QImage::Format_RGB32);
        whole.fill(Qt::black);
        rig.stage().drawInto(whole);
        int shown = 0;
        for (int i = 0; i < DOTS; ++i) {
            const QPoint place = (dot(i) + offset) * scale;
            shown += whole.pixelColor(place) == Qt::white && rig.picture().pixelColor(place) == Qt::white;
        }
        return shown;
    };

    addDots({});
    EXPECT_EQ(dotsShown({}, 1), DOTS);
    // Ten pixels aside is clear of the dots, whose radius is 4 and whose centres are 20 apart
    // across.
    EXPECT_EQ(dotsShown({10, 0}, 1), 0);

    page->setScale(2);
    EXPECT_EQ(dotsShown({}, 2), DOTS);

    mask->graphics().clear();
    addDots({10, 0});
    EXPECT_EQ(dotsShown({}, 2), 0);
    EXPECT_EQ(dotsShown({10, 0}, 2), DOTS);
}
