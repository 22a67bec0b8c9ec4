#include "platform/sound/Speaker.h"

#include "platform/core/Trace.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/Sound.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

constexpr auto BUFFER_LENGTH = 120ms;
constexpr auto FEED_PERIOD = 30ms;
constexpr auto IDLE_TIME = 3s;

/// The module stays loaded as long as the process lives, like the sound library itself.
AudioOutput::Open openerOfModule()
{
    static const AudioOutput::Open open = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + '/' + AudioOutput::MODULE);
        const auto found = reinterpret_cast<AudioOutput::Open>(module.resolve(AudioOutput::OPEN));
        if (!found)
            trace("speaker", "cannot load the sound module: " + module.errorString());
        return found;
    }();
    return open;
}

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
        _output.reset();
    });
}

void Speaker::open()
{
    const AudioOutput::Open openOutput = openerOfModule();
    _output.reset(openOutput ? openOutput(Decoder::RATE, Decoder::CHANNELS, BUFFER_LENGTH.count()) : nullptr);
    if (!_output) {
        trace("speaker", "no output device");
        return;
    }
    _feeding = _owner.every(FEED_PERIOD, [this] { feed(); });
    feed();
}

void Speaker::feed()
{
    if (!_output->isPlaying()) {
        _feeding.cancel(); // The device has gone; the next sound looks for another.
        return;
    }
    constexpr qsizetype FRAME_BYTES = Decoder::CHANNELS * sizeof(qint16);
    std::vector<qint16> samples(std::max<qsizetype>(0, _output->bytesFree()) / FRAME_BYTES * Decoder::CHANNELS);
    if (samples.empty())
        return;
    _source(samples);
    _output->write(reinterpret_cast<const char*>(samples.data()), std::ssize(std::as_bytes(std::span(samples))));
}
