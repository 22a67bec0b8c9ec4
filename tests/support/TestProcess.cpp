#include "support/TestProcess.h"

#include "common/Tool.h"
#include "platform/text/Fonts.h"
#include "ui/Global.h"

#include <QGuiApplication>

/// The font libraries keep their tables until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libexpat\n";
}

TestProcess::TestProcess(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // It opens no address either.
    QCoreApplication::setApplicationName("drov");
    QCoreApplication::setApplicationVersion(DROV_VERSION);
    _application = std::make_unique<QGuiApplication>(argc, argv);
    fonts::prepare(tools::outputPath("data/fonts"), _fontCache.path()); // As the app does.
    for (const QString name : {Global::ENFONT, Global::CHFONT, Global::PYFONT})
        fonts::load(name, tools::outputPath("data/fonts/" + name));
}

TestProcess::~TestProcess() = default;
