#include "platform/sound/Speaker.h"

#include "platform/core/Trace.h"
#include "platform/sound/Sound.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

constexpr auto BUFFER_LENGTH = 120ms;
constexpr auto FEED_PERIOD = 30ms;
constexpr auto IDLE_TIME = 3s;

} // namespace

Speaker::Speaker(Source source) : _source(std::move(source)) {}

Speaker::~Speaker() = default;

void Speaker::wake()
{
    _closing.cancel();
    // Finding the device takes a moment, which the picture that goes with the sound should not wait for.
    if (!_feeding.isActive())
        _feeding = _owner.after(FEED_PERIOD, [this] { open(); });
}

void Speaker::rest()
{
    _closing = _owner.after(IDLE_TIME, [this] {
        _feeding.cancel();
        _sink.reset();
    });
}

void Speaker::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        trace("speaker", "no output device");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(Decoder::RATE);
    format.setChannelCount(Decoder::CHANNELS);
    format.setSampleFormat(QAudioFormat::Int16);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(std::chrono::microseconds(BUFFER_LENGTH).count()));
    _stream = _sink->start();
    if (!_stream)
        return;
    _feeding = _owner.every(FEED_PERIOD, [this] { feed(); });
    feed();
}

void Speaker::feed()
{
    if (_sink->state() == QAudio::StoppedState) {
        _feeding.cancel(); // The device has gone; the next sound looks for another.
        return;
    }
    constexpr qsizetype FRAME_BYTES = Decoder::CHANNELS * sizeof(qint16);
    std::vector<qint16> samples(std::max<qsizetype>(0, _sink->bytesFree()) / FRAME_BYTES * Decoder::CHANNELS);
    if (samples.empty())
        return;
    _source(samples);
    _stream->write(reinterpret_cast<const char*>(samples.data()), std::ssize(std::as_bytes(std::span(samples))));
}
