// One libFuzzer program for each of the readers of outside bytes; FUZZ_TARGET names the one.

#include "fuzz/Targets.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <sanitizer/lsan_interface.h>

/// The font libraries keep their tables until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libexpat\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the font caches that text fills live until the end; they are no input's leak.
    __lsan_disable();
    static QGuiApplication application(*argc, *argv);
    QImage warmUp(64, 64, QImage::Format_RGB32);
    QPainter(&warmUp).drawText(warmUp.rect(), "汉字 hàn zì");
    __lsan_enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FUZZ_TARGET(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
