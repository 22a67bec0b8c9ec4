// The module that holds the program's one tie to the sound library; see AudioOutput.h.

#include "platform/sound/AudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <memory>

namespace {

class SinkOutput final : public AudioOutput {
public:
    SinkOutput(const QAudioDevice& device, const QAudioFormat& format, int bufferMilliseconds) : _sink(device, format)
    {
        // bytesForDuration() takes microseconds: 120 ms of 16-bit stereo at 44100 Hz are 21168
        // bytes. The size has to be set before start() to take effect.
        _sink.setBufferSize(format.bytesForDuration(qint64{bufferMilliseconds} * 1000));
        _stream = _sink.start();
    }

    bool isOpen() const { return _stream != nullptr; }

    // A sink that has run out of samples is idle, not stopped, and still counts as playing.
    bool isPlaying() const override { return _sink.state() != QAudio::StoppedState; }
    qsizetype bytesFree() const override { return _sink.bytesFree(); }
    void write(const char* data, qsizetype size) override { _stream->write(data, size); }

private:
    QAudioSink _sink;
    QIODevice* _stream = nullptr;
};

} // namespace

// C linkage keeps the name as it is written, so that resolve() finds it by AudioOutput::OPEN.
extern "C" Q_DECL_EXPORT AudioOutput* drovOpenAudioOutput(int sampleRate, int channels, int bufferMilliseconds)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    auto output = std::make_unique<SinkOutput>(device, format, bufferMilliseconds);
    // The caller owns the output. One without a stream is destroyed here, as write() relies on
    // having it.
    return output->isOpen() ? output.release() : nullptr;
}
