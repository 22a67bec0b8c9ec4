#pragma once

#include <QTemporaryDir>

#include <memory>

class QGuiApplication;

/// What a process needs before it can run a rig: Qt without a display, the app's fonts, and no real browser.
class TestProcess {
public:
    TestProcess(int& argc, char** argv);
    ~TestProcess();

private:
    std::unique_ptr<QGuiApplication> _application;
    QTemporaryDir _fontCache;
};
