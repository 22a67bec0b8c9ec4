#include "art/Film.h"

#include "common/BuildError.h"

#include <QBuffer>

namespace tools {
namespace {

void advanceWithin(const Node& node)
{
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
    for (int next = _lead->currentFrame() + 1; next <= frame; ++next) {
        _lead->stopAt(next);
        advanceWithin(*_root);
    }
}

QImage Film::picture(const QRectF& area, QSize size, const QColor& background) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    _root->drawInto(image, QTransform::fromScale(size.width() / area.width(), size.height() / area.height())
                               .translate(-area.x(), -area.y()));
    return image;
}

QByteArray toPng(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace tools
