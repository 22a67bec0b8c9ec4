/*
 * Draws a coarse picture from an InkMap: it counts the ink in each square block and paints the
 * blocks with enough of it in a random grey.
 */
#include "app/games/Mosaic.h"

#include "platform/core/Chance.h"

#include <array>

namespace {

constexpr std::array BLOCK_SIZES{40, 25, 20, 20, 16, 16, 10, 10, 8};
constexpr std::array<QRgb, 5> GREYS{0xFF000000, 0xFF333333, 0xFF666666, 0xFF999999, 0xFFCCCCCC};

/// Blocks this small take only the darkest greys, so that the character stands out.
constexpr int FINE_BLOCK = 10;
constexpr int DARK_GREYS = 2;

void fill(QImage& image, const QRect& block, QRgb colour)
{
    for (int y = block.top(); y <= block.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + block.left(), block.width(), colour);
}

} // namespace

int Mosaic::blockSize(int ticks)
{
    // Ticks 0 to 8 lead from 40 down to 8; later ones stay at 8.
    return BLOCK_SIZES[std::min<size_t>(ticks, BLOCK_SIZES.size() - 1)];
}

QImage Mosaic::picture(const InkMap& ink, int blockSize)
{
    const int greys = blockSize > FINE_BLOCK ? static_cast<int>(GREYS.size()) : DARK_GREYS;
    QImage image(ink.rect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Blocks that would cross the edge are left out: with a width of 410 and blocks of 40, the
    // last 10 columns stay white.
    for (int y = 0; y + blockSize <= image.height(); y += blockSize) {
        for (int x = 0; x + blockSize <= image.width(); x += blockSize) {
            if (const QRect block(x, y, blockSize, blockSize); ink.inkIn(block) > blockSize)
                fill(image, block, GREYS[chance::below(greys)]);
        }
    }
    return image;
}
