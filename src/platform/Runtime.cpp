/*
 * Builds the platform's services in the order of their declaration, takes the stage down before
 * the run's cleanups, and turns Qt's complaint about a missing display into a refusal.
 */
#include "platform/Runtime.h"

#include "platform/core/PerRun.h"
#include "platform/core/Program.h"

Runtime::Runtime(const Options& options)
    : _device(options.device), _accelerometer(options.accelerometer), _locator(options.locator), _mixer(options.sound),
      _stage(make<Stage>(options.stageSize)), _window(*_stage)
{}

Runtime::~Runtime()
{
    _stage->retire();
    _stage->removeChildren();
    // Members are destroyed only after this body, so the cleanups still find the services
    // standing.
    endRun();
}

void Runtime::requireDisplay()
{
    static QtMessageHandler usual = nullptr;
    usual = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains("could not connect to display") || text.contains("no Qt platform plugin could be"))
            program::refuse("Cannot open a window: there is no display.");
        usual(type, context, text);
    });
}
