#include "platform/display/DisplayList.h"
#include "platform/text/Halo.h"
#include "platform/text/TextField.h"
#include "support/Elsewhere.h"
#include "support/Rig.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

/// A disc of `radius` pixels in the middle of an 8-bit image of `side` pixels, antialiased.
QImage disc(int side, double radius)
{
    QImage image(side, side, QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
    return image;
}

double coverage(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x] / 255.0;
}

/// Paints one text field alone, turned by `degrees`.
QImage paintedText(const TextFormat& format, double degrees)
{
    Rig rig;
    rig.stage().graphics().fillRect({0, 0, 1280, 720}, Qt::white);
    const auto field = rig.stage().add<TextField>("小猫钓鱼", format, TextBox{400, 120});
    field->setPosition(20, 20);
    field->setRotation(degrees);
    return rig.picture().copy(0, 0, 700, 240);
}

} // namespace

TEST(Halo, WidensADiscIntoALargerOneWithASmoothEdge)
{
    // Small widths are searched for exactly, large ones passed on from pixel to pixel: both must hold.
    for (const double radius : {0.0, 0.6, 2.0, 2.5, 3.2, 7.5, 20.0}) {
        SCOPED_TRACE(radius);
        const QImage shape = disc(96, 10);
        const QImage widened = halo::widened(shape, radius);
        ASSERT_EQ(widened.size(), shape.size());
        double worst = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const double fromCentre = std::hypot(x + 0.5 - 48, y + 0.5 - 48);
                const double expected = std::clamp(10 + radius + 0.5 - fromCentre, 0.0, 1.0);
                worst = std::max(worst, std::abs(coverage(widened, x, y) - expected));
                ASSERT_GE(coverage(widened, x, y), coverage(shape, x, y));
            }
        }
        EXPECT_LT(worst, 0.3);
    }
}

TEST(Halo, LeavesAnEmptyImageEmpty)
{
    const QImage widened = halo::widened(disc(16, 0), 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(coverage(widened, x, y), 0);
    }
}

TEST(TextLook, BoldAndOutlinedTextHasTheSameInkFromGlyphBitmapsAsFromOutlines)
{
    // Upright, a text is painted from bitmaps of its glyphs and widened; turned, its outlines are filled and
    // stroked. A turn of a hundredth of a degree moves nothing by as much as a tenth of a pixel, but glyph bitmaps
    // stand on whole pixels, so edges differ: the ink of each colour is compared.
    const std::vector<TextFormat> formats{
        {.size = 40, .color = 0x333333},
        {.size = 40, .color = 0x333333, .bold = true},
        {.size = 36, .color = 0xFFFFFF, .bold = true, .outlineWidth = 4, .outlineColor = 0xE8503A},
    };
    const auto ink = [](const QImage& image) {
        std::array<double, 3> sums{};
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                sums[0] += 255 - qRed(line[x]);
                sums[1] += 255 - qGreen(line[x]);
                sums[2] += 255 - qBlue(line[x]);
            }
        }
        return sums;
    };
    for (const TextFormat& format : formats) {
        SCOPED_TRACE(format.bold + 2 * (format.outlineWidth > 0));
        const auto upright = ink(paintedText(format, 0));
        const auto turned = ink(paintedText(format, 0.01));
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_GT(turned[channel], 255 * 100);
            EXPECT_NEAR(upright[channel] / turned[channel], 1, 0.04) << "channel " << channel;
        }
    }
}

TEST(TextLook, AnOutlinePaintedABandAtATimeHasNoSeams)
{
    // The renderer makes a large bitmap in bands, each painted within its own clip; glyphs just outside a band
    // must still widen into it.
    Rig rig;
    const auto field = rig.stage().add<TextField>(
        "三目", TextFormat{.size = 120, .color = 0x3A86FF, .bold = true, .outlineWidth = 8, .outlineColor = 0x222222},
        TextBox{400, 200});
    const DisplayList list(rig.stage(), {}, QRect(QPoint(), rig.stage().size()));
    ASSERT_EQ(list.items.size(), 1U);
    const Ref<const Artwork> look = list.items.front().artwork;
    const QRect area = look->bounds().toAlignedRect();
    const auto paint = [&](int bandRows) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int top = 0; top < area.height(); top += bandRows) {
            painter.save();
            painter.setClipRect(0, top, area.width(), bandRows);
            painter.translate(-area.topLeft());
            look->paint(painter, Artwork::Ink::Colour);
            painter.restore();
        }
        return image;
    };
    const QImage whole = paint(area.height());
    const QImage banded = paint(7);
    int largest = 0;
    for (qsizetype i = 0; i < whole.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(whole.constBits()[i] - banded.constBits()[i]));
    EXPECT_LE(largest, 2);
}

TEST(TextLook, ACopyPaintedOnAnotherThreadLooksTheSame)
{
    // The renderer makes bitmaps of new text on other threads, from copies that lay the text out there again.
    const std::vector<std::pair<TextFormat, TextBox>> texts{
        {{.size = 30, .color = 0x333333}, {.width = 300, .height = 80}},
        {{.size = 44, .color = 0xFFFFFF, .bold = true, .outlineWidth = 5, .outlineColor = 0xE8503A},
         {.width = 300, .height = 80}},
        {{.size = 40, .color = 0x3A86FF, .bold = true}, {.width = 90, .height = 60}}, // Wider than its box: cut.
    };
    for (const auto& [format, box] : texts) {
        Rig rig;
        const auto field = rig.stage().add<TextField>("小猫钓鱼 fish", format, box);
        const DisplayList list(rig.stage(), {}, QRect(QPoint(), rig.stage().size()));
        ASSERT_EQ(list.items.size(), 1U);
        const Ref<const Artwork> look = list.items.front().artwork;
        const auto copy = look->copyForElsewhere();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->bounds(), look->bounds());

        const auto [here, there] = paintedHereAndElsewhere(*look, *copy, 2);
        QImage blank(here.size(), here.format());
        blank.fill(Qt::transparent);
        EXPECT_NE(here, blank);
        EXPECT_EQ(here, there);
    }
}
