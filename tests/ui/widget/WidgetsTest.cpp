/*
 * Tests the small building blocks of the interface: picture holders, buttons, badges, and the
 * helpers for placing and focus. The fixture starts the app first, and page() then puts an empty
 * scene on top, so that nothing else covers or draws over what is tested.
 */
#include "support/AppRig.h"
#include "ui/BaseSprite.h"
#include "ui/BaseUI.h"
#include "ui/widget/ButtonSprite.h"
#include "ui/widget/FocusUtil.h"
#include "ui/widget/ImageSprite.h"
#include "ui/widget/NewSprite.h"

#include <QBuffer>

using testing::ElementsAre;

namespace {

struct Widgets : testing::Test {
    Widgets() { app.launchToStartScreen(); }

    /// A page of its own on top of everything, in design units.
    Ref<BaseUI> page() { return app.open<BaseScene>(); }

    static QByteArray png(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    AppRig app;
};

} // namespace

TEST_F(Widgets, APictureHolderReportsEachLoadThatItStartsOnce)
{
    const auto holder = page();
    QStringList reports;
    const auto holderFor = [&](const char* name) {
        // The name goes into each report, so the list shows which holder spoke and in what order,
        // and a callback that came twice would stand out.
        return holder->add<ImageSprite>(160, 160, app.owner().owned([&reports, name](const Ref<Picture>& picture) {
            reports << QString(name) + (picture ? " picture" : " none");
        }));
    };

    const auto never = holderFor("never");
    // An empty path or empty data starts no load at all, so this holder must not appear in the
    // reports, not even with none.
    never->load({});
    never->loadByteArray({});
    const auto broken = holderFor("broken");
    broken->loadByteArray("no picture at all");
    const auto missing = holderFor("missing");
    missing->load(app.home() + "/nothing.png");
    // The callbacks do not have to come during the call itself, so the test gives them time before
    // it looks.
    app.wait(100ms);
    EXPECT_THAT(reports, ElementsAre("broken none", "missing none"));
    EXPECT_FALSE(broken->_imageBmp);

    reports.clear();
    const auto stretched = holderFor("stretched");
    stretched->loadByteArray(png({40, 20}));
    const auto natural = holderFor("natural");
    // With false the picture keeps its own 40 by 20. By default it is stretched to the holder's
    // 160 by 160, without regard to its proportions.
    natural->loadByteArray(png({40, 20}), false);
    app.wait(100ms);
    EXPECT_THAT(reports, ElementsAre("stretched picture", "natural picture"));
    EXPECT_EQ(stretched->_imageBmp->bounds(), QRectF(0, 0, 160, 160));
    EXPECT_EQ(natural->_imageBmp->bounds(), QRectF(0, 0, 40, 20));

    // The natural holder already shows a picture from its first load.
    natural->loadByteArray(png({10, 10}));
    app.wait(100ms);
    EXPECT_EQ(natural->children().size(), 1U) << "a second load replaces the first picture";
}

TEST_F(Widgets, AButtonIsPressedOnlyWhileHeld)
{
    const auto holder = page();
    const auto button = holder->add<ButtonSprite>(200, 60);
    button->load("好");
    button->setPosition(100, 100);
    EXPECT_EQ(button->_labelSize, 36);
    EXPECT_EQ(button->name(), "好");

    // The point lies 5 units inside the button's corner at (100, 100), well away from the label in
    // the middle. The mask drops the alpha, so that the value compares with the button's plain RGB
    // constants.
    const auto colour = [&] { return app.picture().pixelColor(105, 105).rgb() & 0xFFFFFF; };
    EXPECT_EQ(colour(), button->BGCOLOR);
    app.pointerDown({200, 130});
    EXPECT_EQ(colour(), button->LIGHTBGCOLOR);
    // Released outside, the button must not keep its pressed colour, though the pointer never came
    // up over it.
    app.pointerMove({600, 500});
    app.pointerUp({600, 500});
    EXPECT_EQ(colour(), button->BGCOLOR);
    app.tap(QPointF(200, 130));
    EXPECT_FALSE(button->isFocus()) << "a tap does not toggle a button";
}

TEST_F(Widgets, BadgesCountToNinetyNine)
{
    // Returns the text of the badge's first text child, or an empty string if it has none.
    const auto label = [](unsigned count) {
        const auto badge = make<NewSprite>(count);
        for (const auto& child : badge->children()) {
            if (const auto field = std::dynamic_pointer_cast<TextField>(child))
                return field->text();
        }
        return QString();
    };
    // 99 is the last number shown as it is; from 100 on the badge says 99+.
    EXPECT_EQ(label(99), "99");
    EXPECT_EQ(label(100), "99+");
}

TEST_F(Widgets, PlacesCentresAndFramesAsAsked)
{
    const auto holder = page();
    const auto child = make<Node>();
    // The node has no size of its own; it gets 400 by 300 from what is drawn into it, and centring
    // depends on that.
    child->graphics().fillRect(QRectF(0, 0, 400, 300), Qt::green);
    holder->addUI(child, BaseUI::CENTER, BaseUI::CENTER, 0);
    // On a page of 1280 by 720 this is (1280 - 400) / 2 = 440 and (720 - 300) / 2 = 210.
    EXPECT_EQ(child->position(), QPointF(440, 210));
    EXPECT_EQ(holder->children().back(), child);

    // Two characters share the one square of 100 rather than making it wider.
    EXPECT_EQ(BaseSprite::createTextHz("日月", 100)->bounds().size(), QSizeF(100, 100));
    // The box for pinyin is three times the size wide and twice as high: 3 * 40 = 120 and 2 * 40 =
    // 80, even for six letters.
    EXPECT_EQ(BaseSprite::createTextPy("zhuang", 40)->bounds().size(), QSizeF(120, 80));

    FocusUtil::setFocus(child);
    EXPECT_TRUE(FocusUtil::isFocus(child));
    EXPECT_FALSE(FocusUtil::isFocus(nullptr));
    FocusUtil::removeFocus();
    EXPECT_FALSE(FocusUtil::isFocus(child));
}
