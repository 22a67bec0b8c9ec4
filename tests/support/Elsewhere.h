#pragma once

#include "platform/display/Artwork.h"

#include <QImage>
#include <QPainter>
#include <QThread>

/// An artwork painted here, and its copy for other threads painted on another thread.
struct PaintedTwice {
    QImage here;
    QImage there;
};

/// Each into an image of the artwork's bounds, `scale` pixels to a unit.
inline PaintedTwice paintedHereAndElsewhere(const Artwork& artwork, const Artwork& copy, int scale = 1)
{
    const QRect area = artwork.bounds().toAlignedRect();
    const auto paint = [&](const Artwork& which) {
        QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-area.topLeft());
        which.paint(painter, Artwork::Ink::Colour);
        return image;
    };
    PaintedTwice painted{paint(artwork), {}};
    QThread* const elsewhere = QThread::create([&] { painted.there = paint(copy); });
    elsewhere->start();
    elsewhere->wait();
    delete elsewhere;
    return painted;
}
