/*
 * Reads the channel's XML in the background, fills the two static fields, reports them, and then
 * calls whoever waits in whenRead(). Without a load() the waiting callbacks stay queued.
 */
#include "utils/storage/ChannelUtil.h"

#include "platform/core/Files.h"
#include "platform/core/Owner.h"
#include "platform/core/PerRun.h"
#include "platform/device/Device.h"
#include "utils/helpers/Xml.h"

#include <QStringDecoder>

namespace {

struct ChannelRead : Owner {
    bool isOver = false;
    std::vector<Callback<>> waiting;

    void finish()
    {
        // Set before the calls, so that a callback which uses whenRead() again is posted instead
        // of joining a list nobody will walk.
        isOver = true;
        for (const Callback<>& then : std::exchange(waiting, {}))
            then();
    }
};

} // namespace

void ChannelUtil::load(const Callback<QString, QString>& loaded)
{
    const auto parse = [loaded](const std::optional<QByteArray>& bytes) {
        QStringDecoder decode("GB2312");
        QXmlStreamReader xml(bytes && decode.isValid() ? QString(decode(*bytes)) : QString());
        xml.readNextStartElement();
        const auto fields = readChildTexts(xml);
        // A missing file reads as an empty document, which is an error too, so both fields keep
        // their values.
        if (!xml.hasError()) {
            channelId = fields["id"];
            channelName = fields["name"];
            loaded(channelId, channelName);
        }
        perRun<ChannelRead>().finish();
    };
    files::readLater(Device::get().installedFile(CHANNEL_XML_PATH), perRun<ChannelRead>().owned(parse));
}

void ChannelUtil::whenRead(const Callback<>& then)
{
    auto& read = perRun<ChannelRead>();
    if (read.isOver)
        read.post([then] { then(); });
    else
        read.waiting.push_back(then);
}
