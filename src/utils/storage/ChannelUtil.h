#pragma once

#include "platform/core/Callback.h"

#include <QString>

/// The distribution channel that this copy of the app was built for.
class ChannelUtil {
public:
    ChannelUtil() = delete;

    static constexpr const char* CHANNEL_XML_PATH = "data/channel.xml";

    /// Reports the id and the name; nothing when the file is missing or no XML.
    static void load(const Callback<QString, QString>& loaded = {});
    /// Calls `then` once the read that `load` started is over, whether it found the channel or not, and after the
    /// report of `load`: from then on the platform code is the one that stays.
    static void whenRead(const Callback<>& then);

    static inline QString channelId;
    static inline QString channelName;
};
