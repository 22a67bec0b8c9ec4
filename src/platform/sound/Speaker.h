#pragma once

#include "platform/core/Owner.h"

#include <QtGlobal>

#include <span>

class AudioOutput;

/// The system's sound output, held open only while there is something to hear.
class Speaker {
public:
    using Source = std::function<void(std::span<qint16>)>;

    explicit Speaker(Source source);
    ~Speaker();

    void wake();
    /// Lets go of the device, unless wake() comes soon.
    void rest();

private:
    void open();
    void feed();

    Source _source;
    std::unique_ptr<AudioOutput> _output;
    Task _feeding;
    Task _closing;
    Owner _owner;
};
