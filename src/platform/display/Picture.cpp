/*
 * Decodes image bytes and shows the result as artwork in the display tree. setImage() wraps the
 * pixels in a fresh Bitmap rather than altering the old one, so a Bitmap handed out earlier keeps
 * its picture. The constructor goes through setImage() too, so image() and content() have a Bitmap
 * to work with even when the picture is null.
 */
#include "platform/display/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

class Picture::Bitmap final : public Artwork {
public:
    explicit Bitmap(QImage pixels) : image(std::move(pixels)) {}

    QRectF bounds() const override { return image.rect(); }
    QRectF opaqueArea() const override { return image.hasAlphaChannel() ? QRectF() : bounds(); }
    /// Painting only reads the pixels, which never change.
    std::shared_ptr<const Artwork> copyForElsewhere() const override { return std::make_shared<Bitmap>(image); }

    void paint(QPainter& painter, Ink) const override
    {
        // A painter samples only four pixels, which leaves a strongly reduced picture ragged.
        constexpr double STRONG_REDUCTION = 0.7;
        const QTransform& transform = painter.worldTransform();
        // These are the lengths of the transformed axes, so turning does not disturb them: m11 = 0
        // with m12 = 0.5 still gives 0.5.
        const QSizeF scale(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
        if (std::max(scale.width(), scale.height()) < STRONG_REDUCTION) {
            const QSize size(qCeil(image.width() * scale.width()), qCeil(image.height() * scale.height()));
            painter.drawImage(bounds(), image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            painter.drawImage(bounds(), image);
        }
    }

    const QImage image;
};

Picture::Picture(const QImage& image)
{
    setPointerMode(PointerMode::Part);
    setImage(image);
}

QImage Picture::decode(const QByteArray& bytes)
{
    constexpr qint64 MAX_PIXELS = qint64{4096} * 4096;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif")
        return {};
    // The size is known before any pixels are decoded, so an oversized picture is refused cheaply.
    // An unknown size is invalid and counts as empty.
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > MAX_PIXELS)
        return {};
    QImage image = reader.read();
    // An opaque picture ends up without an alpha channel, which lets opaqueArea() report its full
    // bounds.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

const QImage& Picture::image() const
{
    return _bitmap->image;
}

void Picture::setImage(const QImage& image)
{
    _bitmap = std::make_shared<Bitmap>(image);
    touch();
}

Ref<const Artwork> Picture::content() const
{
    return _bitmap;
}
