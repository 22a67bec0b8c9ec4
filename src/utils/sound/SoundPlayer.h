#pragma once

#include "platform/core/Callback.h"

#include <QStringList>

/// The three channels, which play over each other: voice, effect and tone (the guide's spoken prompts).
/// A new sound cuts off its channel's old one. Names may leave out ".mp3"; a missing file changes nothing.
/// An end function is called only for a sound that has played to its end.
class SoundPlayer {
public:
    SoundPlayer() = delete;

    /// Nothing plays before load() or after unload().
    static void load();
    static void unload();

    static void stop();
    static void stopSound();
    static void stopEffect();
    static void stopTishi();

    // Voice.

    /// A web address, an absolute path, or a path below the install folder.
    static void playSound(const QString& soundPath, const Callback<>& playEndCb = {});
    static void playSoundByteArray(const QByteArray& soundData, const Callback<>& playEndCb = {});
    /// An item of a card of the current course: 0 and 1 are its two characters.
    static void playCardHz(int cardId, int charId = 0, const Callback<>& endCb = {});
    /// A pinyin initial or final.
    static void playYinbiao(const QString& yinbiaoName);
    /// A pinyin syllable, fetched from the web server.
    static void playZi(const QString& ziName);
    /// A cheer, or a word of comfort.
    static void playTrue(bool bTrue = true, const Callback<>& endCb = {});
    static void palyHDSound(const QString& sound);
    /// Whether the voice channel is loading or playing a sound.
    static bool isSpeaking();

    // Effect.

    static void playEffect(const QString& effectName, const Callback<>& playEndCb = {}, int loops = 0);

    // Tone.

    static void playTone(const QString& toneName, const Callback<>& endCb = {});
    static void playToneRand(const QStringList& tones, const Callback<>& endCb = {});
};
