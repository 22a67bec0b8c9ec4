#pragma once

#include "platform/display/Picture.h"
#include "ui/widget/GridSprite.h"

/// Holds a picture that it loads from an address or from bytes. Taps pass through it.
class ImageSprite : public GridSprite {
public:
    /// Gets the picture, or null when it could not be loaded.
    using Completion = Callback<Ref<Picture>>;

    /// A `circle` above 0 is the diameter of rounded corners.
    ImageSprite(int w, int h, Completion complete = {}, int circle = 0);

    /// From a file or a web address. With `bfill` the picture is stretched to the holder's size.
    /// An empty address, like empty bytes, starts nothing and reports nothing.
    void load(const QString& url, bool bfill = true);
    void loadByteArray(const QByteArray& bytes, bool bFill = true);

    void unload() override;

    Ref<Picture> _imageBmp;

private:
    void begin(bool fill);
    void show(const QByteArray& bytes);

    Completion _competeCb;
    Ref<Node> _maskObj;
    bool _fill = true;
    Task _loading;
};
