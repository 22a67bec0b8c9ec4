#pragma once

/// A simulated opponent: it plays a robot account's side of a match on this device.
class IGhost {
public:
    virtual ~IGhost() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
};
