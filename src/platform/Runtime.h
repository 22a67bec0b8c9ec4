#pragma once

#include "platform/device/Accelerometer.h"
#include "platform/device/Device.h"
#include "platform/device/Locator.h"
#include "platform/display/Window.h"
#include "platform/net/Http.h"
#include "platform/sound/Mixer.h"

/// One run of an app: starts the platform's services and ends them in the right order.
/// The clock is made before it and outlives it, so that a test can run the app twice on one clock.
class Runtime {
public:
    struct Options {
        Device::Options device;
        QSize stageSize{1280, 720};
        Mixer::Output sound = Mixer::Output::Speaker;
        Accelerometer::Source accelerometer = Accelerometer::Source::Hardware;
        Locator::Source locator = Locator::Source::System;
    };

    explicit Runtime(const Options& options);
    ~Runtime();

    Stage& stage() { return *_stage; }
    Window& window() { return _window; }

    /// Call it before making the application object: without a display the program then ends with
    /// one clear line, where Qt would print a page and abort.
    static void requireDisplay();

private:
    Device _device;
    Accelerometer _accelerometer;
    Locator _locator;
    Http _http;
    Mixer _mixer;
    Ref<Stage> _stage;
    Window _window;
};
