/*
 * Loads bytes from the web, a file or the caller, and turns them into a child picture. Both ways
 * in first clear the former picture through begin() and end in show(), which decodes and reports.
 */
#include "ui/widget/ImageSprite.h"

#include "platform/core/Files.h"
#include "platform/net/Http.h"

ImageSprite::ImageSprite(int w, int h, Completion complete, int circle)
    : GridSprite(w, h, 0, false), _competeCb(std::move(complete))
{
    GridSprite::setTouchEnable(false);
    if (circle > 0) {
        _maskObj = add<Node>();
        // The mask's radius is half of `circle`, which is first capped at half the width: for a
        // width of 100, 30 gives 15, while 80 is capped to 50 and gives 25.
        _maskObj->graphics().fillRect(QRectF(0, 0, w, h), Qt::black, std::min(circle, w / 2) / 2.0);
        setMask(_maskObj);
    }
}

void ImageSprite::load(const QString& url, bool bfill)
{
    if (url.isEmpty())
        return;
    begin(bfill);
    // A failed load becomes empty bytes, so failure takes the same path through show() and still
    // reaches the callback.
    const Http::Answer arrived = owned([this](const auto& bytes) { show(bytes.value_or(QByteArray())); });
    _loading = Http::isWebAddress(url) ? Http::get().fetch(url, arrived)
                                       : files::readLater(files::nativePath(url), arrived, Http::MAX_BODY);
}

void ImageSprite::loadByteArray(const QByteArray& bytes, bool bFill)
{
    if (bytes.isEmpty())
        return;
    begin(bFill);
    // Posted, so that the callback comes later, as it does with load(), and not from within this
    // call.
    _loading = post([this, bytes] { show(bytes); });
}

void ImageSprite::unload()
{
    _imageBmp.reset();
    GridSprite::unload();
}

void ImageSprite::begin(bool fill)
{
    _fill = fill;
    if (const auto old = std::exchange(_imageBmp, nullptr)) {
        old->removeFromParent();
        // Scaling done to the holder for the old picture must not carry over to the next one.
        setScale(1);
    }
}

void ImageSprite::show(const QByteArray& bytes)
{
    if (const QImage image = Picture::decode(bytes); !image.isNull()) {
        _imageBmp = add<Picture>(image);
        if (_fill)
            _imageBmp->setSize(_width, _height);
    }
    // begin() has cleared `_imageBmp`, so it is null here when decoding failed.
    _competeCb(_imageBmp);
}
