#include "platform/text/RichText.h"
#include "platform/display/DisplayList.h"
#include "support/Elsewhere.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

TEST(RichText, ACopyPaintedOnAnotherThreadLooksTheSame)
{
    // The renderer makes bitmaps of a new page on other threads, from copies that read the text again there.
    Rig rig;
    const auto text = rig.stage().add<RichText>(
        R"(<h2>小猫钓鱼</h2><p>The kitten <b>went fishing</b> by the river, <i>and</i> a <a href="x">dragonfly</a>
           came by.</p><ul><li>山</li><li>水</li></ul><p><img src="fish.png"></p><p>The end.</p>)",
        TextFormat{.size = 28, .color = 0x333333});
    text->setWidth(420);
    text->setHeight(260);
    QImage fish(120, 60, QImage::Format_ARGB32_Premultiplied);
    fish.fill(QColor(46, 196, 182));
    text->setPicture("fish.png", fish);
    text->setScrollY(30);

    const DisplayList list(rig.stage(), {}, QRect(QPoint(), rig.stage().size()));
    ASSERT_EQ(list.items.size(), 1U);
    const Ref<const Artwork> look = list.items.front().artwork;
    const auto copy = look->copyForElsewhere();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->needsFonts());
    EXPECT_EQ(copy->bounds(), look->bounds());

    const auto [here, there] = paintedHereAndElsewhere(*look, *copy);
    // The page is painted, picture and all, and scrolled as the original.
    int pictured = 0;
    for (int y = 0; y < here.height(); ++y)
        pictured += here.pixelColor(60, y) == QColor(46, 196, 182) ? 1 : 0;
    EXPECT_EQ(pictured, 60);
    EXPECT_EQ(here, there);
}
