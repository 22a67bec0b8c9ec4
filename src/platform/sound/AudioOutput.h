#pragma once

#include <QtGlobal>

/// The system's sound output as the sound library offers it. The library takes longer to load than all else
/// before the first picture, so it lives in a module beside the program, loaded when the first sound plays.
class AudioOutput {
public:
    static constexpr const char* MODULE = "libdrov-audio.so";
    /// Of the module: an output of 16-bit samples, or null when there is no device or it cannot be opened.
    static constexpr const char* OPEN = "drovOpenAudioOutput";
    using Open = AudioOutput* (*)(int sampleRate, int channels, int bufferMilliseconds);

    virtual ~AudioOutput() = default;

    /// False once the device has gone.
    virtual bool isPlaying() const = 0;
    virtual qsizetype bytesFree() const = 0;
    virtual void write(const char* data, qsizetype size) = 0;
};
