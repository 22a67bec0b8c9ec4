#pragma once

#include "platform/display/Node.h"

/// Shows a bitmap, one pixel to the unit. Its shape counts as its parent's for the pointer.
class Picture : public Node {
public:
    explicit Picture(const QImage& image = {});

    /// The picture in a PNG, JPEG or GIF file's bytes; a null image for anything else, or one absurdly large.
    static QImage decode(const QByteArray& bytes);

    const QImage& image() const;
    void setImage(const QImage& image);

protected:
    Ref<const Artwork> content() const override;

private:
    class Bitmap;
    Ref<Bitmap> _bitmap;
};
