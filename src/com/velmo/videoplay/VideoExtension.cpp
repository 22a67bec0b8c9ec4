/*
 * Hands an address to the device to open, and reports a refusal as an event with that address.
 */
#include "com/velmo/videoplay/VideoExtension.h"

#include "platform/core/PerRun.h"
#include "platform/device/Device.h"

VideoExtension& VideoExtension::getInstance()
{
    return perRun<VideoExtension>();
}

void VideoExtension::PlayVideo(const QString& url)
{
    if (!Device::openWebAddress(url))
        dispatch(PLAY_FAILED, {.data = url});
}
