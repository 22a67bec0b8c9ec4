/*
 * Plays a compiled movie without a screen and draws its frames into images. windTo() moves the
 * lead clip and everything around it on, picture() draws the present state, and sheet() alternates
 * the two to fill a grid. Time runs forwards only, so frames have to be asked for in ascending
 * order.
 */
#include "art/Film.h"

#include "common/BuildError.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

namespace tools {
namespace {

void advanceWithin(const Node& node)
{
    // The loop runs over a copy, so changes to the list of children during an advance cannot upset
    // it.
    for (const auto& child : std::vector(node.children())) {
        if (auto* clip = dynamic_cast<Clip*>(child.get()))
            clip->advance();
        advanceWithin(*child);
    }
}

} // namespace

Film::Film(const MovieData& data, const QString& lead)
    : _root(std::make_shared<Movie>(data)->createRoot()), _lead(lead.isEmpty() ? _root : _root->findChild<Clip>(lead))
{
    if (!_lead)
        throw BuildError("the movie has no clip " + lead);
}

void Film::windTo(int frame)
{
    // The lead goes through every frame in between, so that the other clips advance once for each.
    // A frame already reached changes nothing.
    for (int next = _lead->currentFrame() + 1; next <= frame; ++next) {
        _lead->stopAt(next);
        advanceWithin(*_root);
    }
}

QImage Film::picture(const QRectF& area, QSize size, const QColor& background) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    // The corner of the area is moved to the origin first, then scaled.
    _root->drawInto(image, QTransform::fromScale(size.width() / area.width(), size.height() / area.height())
                               .translate(-area.x(), -area.y()));
    return image;
}

QImage Film::sheet(const QList<int>& frames, const QRectF& area)
{
    constexpr double WIDTH = 1600;
    const QColor background(0x9F, 0xB4, 0xC2);

    const int count = static_cast<int>(frames.size());
    // The grid is nearly square: 12 frames give 4 columns and 3 rows. `frames` must not be empty,
    // as the columns are a divisor below.
    const int columns = qCeil(std::sqrt(count));
    // Cells shrink to fit the width but are never enlarged: with 4 columns an area 800 wide is
    // halved.
    const QSize cell = (area.size() * std::min(1.0, WIDTH / columns / area.width())).toSize();
    QImage image(cell.width() * columns, cell.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int i = 0; i < count; ++i) {
        windTo(frames[i]);
        painter.drawImage(i % columns * cell.width(), i / columns * cell.height(), picture(area, cell, background));
    }
    return image;
}

QByteArray toPng(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace tools
