/*
 * Gives the build tools their paths, file access and start-up. File functions throw BuildError on
 * failure, which runTool() turns into an exit status; other exceptions pass through it.
 */
#include "common/Tool.h"

#include "platform/core/Files.h"
#include "platform/text/Fonts.h"

#include <QDirIterator>
#include <QGuiApplication>

#include <cstdio>

namespace tools {

QString sourcePath(const QString& path)
{
    // QDir returns an absolute path unchanged, so applying this twice does no harm.
    return QDir(DROV_SOURCE).absoluteFilePath(path);
}

QString packagePath(const QString& path)
{
    return QDir(DROV_PACKAGES).absoluteFilePath(path);
}

QString outputPath(const QString& path)
{
    return QDir(DROV_BIN).absoluteFilePath(path);
}

QByteArray readFile(const QString& path)
{
    auto bytes = files::read(path);
    if (!bytes)
        throw BuildError("cannot read " + path);
    return *bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Not through files::write(): syncing thousands of files to the disk would take most of the build.
    if (files::read(path) == bytes)
        return;
    // The parent folder must exist before opening. Flushing here brings out errors, such as a full
    // disk, that the destructor would swallow.
    QFile file(path);
    if (!files::makeParentFolder(path) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.flush())
        throw BuildError("cannot write " + path);
}

QStringList findFiles(const QString& folder, const QString& pattern)
{
    QStringList found;
    for (QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        found << files.next();
    // QDirIterator promises no order, and Cache hashes file contents in the order given here.
    found.sort();
    return found;
}

int runTool(int argc, char** argv, const std::function<void(const QStringList&)>& work)
{
    // Qt reads this when the application object is created, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Makes QHash iterate in the same order on every run, so output that depends on it stays the
    // same.
    QHashSeed::setDeterministicGlobalSeed();
    const QGuiApplication application(argc, argv);
    try {
        for (const QString name : {"HeiTiFont", "KaiTiFont", "PinYiFont"}) {
            if (!fonts::load(name, outputPath("data/fonts/" + name)))
                throw BuildError("cannot load the font " + name);
        }
        work(QCoreApplication::arguments().mid(1));
        return EXIT_SUCCESS;
    } catch (const BuildError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace tools
