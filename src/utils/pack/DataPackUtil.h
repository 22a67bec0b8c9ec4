#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>

/// Holds the current course's two packs in memory: the sounds and pictures of its cards, and their small pictures.
class DataPackUtil {
public:
    DataPackUtil() = delete;

    /// The items of a card in the data pack. Add 1 for the second character's.
    static constexpr int CHARACTER_SOUND = 0;
    static constexpr int SENTENCE_SOUND = 4;
    static constexpr int PICTURE = 6;

    // Each starts reading a pack and calls one of the two functions. False, and no call, when the file is missing.

    /// The image pack.
    static bool load(const Callback<>& complete, const Callback<>& error);
    /// The data pack; false, too, when it is open already.
    static bool open(const Callback<>& complete, const Callback<>& error);

    static void unload();
    static void close();

    // Empty when there is no such item or the pack has not been read.

    /// `cardId` counts from 1.
    static QByteArray unPackCardById(int cardId, int packid);
    /// `index` counts from 0; item 0 is the first character's small picture and item 1 the second's.
    static QByteArray unPackImageById(int index, int packid);
};
