#include "platform/text/Halo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float FAR = 1e9F;

/// How far beyond the centre of a pixel with this coverage the shape's edge lies: half a pixel when it is full,
/// and almost half a pixel short of it when it is faint. So the antialiasing of the shape carries over.
float edgeBeyond(uchar cover)
{
    return cover == 0 ? FAR : 0.5F - static_cast<float>(cover) / 255;
}

/// Distances from each pixel to the shape's edge, as far as `reach`: FAR beyond it. These two ways give the same,
/// the first exactly and at a cost that grows with the square of the reach, the second within a fraction of a
/// pixel here and there, at a cost that does not grow with it.
using Distances = std::vector<float>;

/// Every pixel looks at each covered pixel in a window as wide as the reach.
Distances searchedDistances(const QImage& coverage, float reach)
{
    const int border = static_cast<int>(std::ceil(reach + 0.5F));
    const int width = coverage.width();
    const int height = coverage.height();
    const int paddedWidth = width + 2 * border;
    std::vector<float> edges(static_cast<size_t>(paddedWidth) * (height + 2 * border), FAR);
    for (int y = 0; y < height; ++y) {
        const uchar* line = coverage.constScanLine(y);
        float* row = edges.data() + static_cast<size_t>(y + border) * paddedWidth + border;
        for (int x = 0; x < width; ++x)
            row[x] = edgeBeyond(line[x]);
    }

    Distances distance(static_cast<size_t>(width) * height, FAR);
    for (int dy = -border; dy <= border; ++dy) {
        for (int dx = -border; dx <= border; ++dx) {
            const float step = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (step >= reach + 0.5F)
                continue;
            for (int y = 0; y < height; ++y) {
                const float* from = edges.data() + static_cast<size_t>(y + border + dy) * paddedWidth + border + dx;
                float* to = distance.data() + static_cast<size_t>(y) * width;
                for (int x = 0; x < width; ++x)
                    to[x] = std::min(to[x], from[x] + step);
            }
        }
    }
    return distance;
}

/// Every pixel learns its nearest covered pixel from its neighbours, in a sweep down and a sweep up, each with a
/// sweep back along the rows. The field has a border of one pixel that nothing covers, so that every pixel has
/// all its neighbours.
class PassedOnDistances {
public:
    PassedOnDistances(const QImage& coverage, float reach)
        : _width(coverage.width() + 2), _height(coverage.height() + 2), _limit(reach + 1), _cover(size()),
          _distance(size(), FAR), _nearestX(size()), _nearestY(size())
    {
        for (int y = 0; y < coverage.height(); ++y) {
            const uchar* line = coverage.constScanLine(y);
            for (int x = 0; x < coverage.width(); ++x) {
                const int i = index(x + 1, y + 1);
                _cover[i] = line[x];
                _nearestX[i] = static_cast<qint16>(x + 1);
                _nearestY[i] = static_cast<qint16>(y + 1);
                _distance[i] = edgeBeyond(line[x]);
            }
        }
        const int up = -_width;
        for (int y = 1; y < _height - 1; ++y) {
            for (int x = 1; x < _width - 1; ++x) {
                relax(x, y, -1);
                relax(x, y, up - 1);
                relax(x, y, up);
                relax(x, y, up + 1);
            }
            for (int x = _width - 2; x >= 1; --x)
                relax(x, y, 1);
        }
        for (int y = _height - 2; y >= 1; --y) {
            for (int x = _width - 2; x >= 1; --x) {
                relax(x, y, 1);
                relax(x, y, -up + 1);
                relax(x, y, -up);
                relax(x, y, -up - 1);
            }
            for (int x = 1; x < _width - 1; ++x)
                relax(x, y, -1);
        }
    }

    Distances take() &&
    {
        Distances inner(static_cast<size_t>(_width - 2) * (_height - 2));
        for (int y = 1; y < _height - 1; ++y)
            std::copy_n(_distance.begin() + index(1, y), _width - 2, inner.begin() + (y - 1) * (_width - 2));
        return inner;
    }

private:
    size_t size() const { return static_cast<size_t>(_width) * static_cast<size_t>(_height); }
    int index(int x, int y) const { return y * _width + x; }

    void relax(int x, int y, int towards)
    {
        const int here = index(x, y);
        const int there = here + towards;
        // A neighbour beyond the limit has nothing of use to pass on.
        if (_distance[there] > _limit)
            return;
        const int seedX = _nearestX[there];
        const int seedY = _nearestY[there];
        const auto dx = static_cast<float>(x - seedX);
        const auto dy = static_cast<float>(y - seedY);
        const float candidate = std::sqrt(dx * dx + dy * dy) + edgeBeyond(_cover[index(seedX, seedY)]);
        if (candidate < _distance[here]) {
            _distance[here] = candidate;
            _nearestX[here] = static_cast<qint16>(seedX);
            _nearestY[here] = static_cast<qint16>(seedY);
        }
    }

    int _width;
    int _height;
    float _limit;
    std::vector<uchar> _cover;
    Distances _distance;
    std::vector<qint16> _nearestX; ///< Of the covered pixel that a pixel is nearest to, as far as it knows.
    std::vector<qint16> _nearestY;
};

} // namespace

QImage halo::widened(const QImage& coverage, double radius)
{
    Q_ASSERT(coverage.format() == QImage::Format_Alpha8);
    QImage result(coverage.size(), QImage::Format_Alpha8);
    if (result.isNull())
        return result;

    // A pixel is covered as far as the widened edge lies beyond its centre, up to one. That edge is the nearest
    // edge of any covered pixel, moved out by the radius.
    constexpr float LARGEST_SEARCHED = 3;
    const auto reach = static_cast<float>(radius) + 0.5F;
    const Distances distance =
        reach <= LARGEST_SEARCHED ? searchedDistances(coverage, reach) : PassedOnDistances(coverage, reach).take();
    const int width = coverage.width();
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* own = coverage.constScanLine(y);
        const float* near = distance.data() + static_cast<size_t>(y) * width;
        uchar* widened = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const float cover = std::clamp(reach - near[x], 0.0F, 1.0F);
            widened[x] = std::max(own[x], static_cast<uchar>(qRound(cover * 255)));
        }
    }
    return result;
}
