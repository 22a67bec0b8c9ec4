/*
 * Reads the command line, sets up the runtime and puts the application root on its stage, then
 * runs the event loop until the root asks to quit. Options are checked in two steps before a
 * display is needed, and the server options are applied later, on top of the deployment file. The
 * order in main() matters: the deployment file is found through the device, which is first used
 * after the runtime has been created.
 */
#include "drov.h"
#include "platform/Runtime.h"
#include "platform/core/Files.h"
#include "platform/core/Program.h"
#include "platform/text/Fonts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Teaches Chinese characters to young children.");
    parser.addOptions({
        {"home", "Keeps everything that the app writes in this folder.", "DIR"},
        {"web-root", "The web server's address.", "URL"},
        {"match-host", "The match server's host.", "HOST"},
        {"match-ports", "The ports of the card match and the writing match.", "A,B"},
        {"size", "The window's size in pixels; 1280x720 by default.", "WxH"},
        {"fullscreen", "Fills the screen."},
        {"system", "Behaves as on android, ios or windows.", "NAME"},
    });
}

QSize parseSize(const QString& text)
{
    // Three or four digits without a leading zero are exactly 100 to 9999, so the conversions
    // below cannot fail or overflow.
    const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(text);
    if (!match.hasMatch())
        program::refuse("--size wants a width and a height of 100 to 9999 pixels, like 1280x720.");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

Runtime::Options runtimeOptions(const QCommandLineParser& parser)
{
    Runtime::Options options;
    options.device.home = parser.value("home");
    options.device.system = parser.value("system");
    // A missing folder is created, with its parents; one that exists already passes this step and
    // only has to be writable.
    if (parser.isSet("home") && !(QDir().mkpath(options.device.home) && QFileInfo(options.device.home).isWritable()))
        program::refuse(QString("Cannot write to the folder '%1'.").arg(options.device.home));
    // Tested only when given, since the empty value of an absent option is not in the list.
    if (parser.isSet("system") && !QStringList{"android", "ios", "windows"}.contains(options.device.system))
        program::refuse("--system wants android, ios or windows.");
    if (parser.isSet("size"))
        options.stageSize = parseSize(parser.value("size"));
    return options;
}

void checkServerOptions(const QCommandLineParser& parser)
{
    // These values are only checked here; readDeployment() fetches them from the parser again.
    if (parser.isSet("web-root") && !Http::isWebAddress(parser.value("web-root")))
        program::refuse("--web-root wants an http or https address.");
    if (parser.isSet("match-ports") && !program::parsePortPair(parser.value("match-ports")))
        program::refuse("--match-ports wants two different ports, like 7000,7001.");
}

Deployment readDeployment(const QCommandLineParser& parser)
{
    const QString path = Device::get().installedFile(Deployment::FILE);
    if (!files::exists(path))
        program::refuse(QString("%1 is missing; the data folder must lie beside the program.").arg(path));

    Deployment deployment = Deployment::read(path);
    // Pairs each option with its key in the deployment. A given option replaces the value from the
    // file, and the others leave it as it was read.
    for (const auto& [option, key] : {std::pair("web-root", "web/root"), std::pair("match-host", "match/host"),
                                      std::pair("match-ports", "match/ports")}) {
        if (parser.isSet(option))
            deployment.setValue(key, parser.value(option));
    }
    return deployment;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("drov");
    QCoreApplication::setApplicationVersion(DROV_VERSION);

    QCommandLineParser parser;
    addOptions(parser);
    program::parse(parser, argc, argv);
    const Runtime::Options options = runtimeOptions(parser);
    // Still ahead of requireDisplay(), so that a wrong option is reported even where there is no
    // display.
    checkServerOptions(parser);

    Runtime::requireDisplay();
    const QGuiApplication application(argc, argv);
    // Locals are destroyed in reverse order, so the runtime goes first, while the clock and the
    // application still exist.
    Clock clock;
    Runtime runtime(options);
    fonts::prepare(Device::get().installedFile("data/fonts"), QDir(Device::get().cacheFolder()).filePath("fonts"));
    // The root calls this action as the last step of exitApp(); it makes exec() below return 0.
    runtime.stage().add<drov>(readDeployment(parser), [] { QCoreApplication::exit(); });
    // A request to end from outside reaches the root as Stage::Closing, the event for which it
    // already listens.
    program::whenAskedToEnd([&runtime] { runtime.stage().dispatch(Stage::Closing); });

    Window& window = runtime.window();
    window.setTitle("识字乐园");
    window.setIconFile(Device::get().installedFile("data/icon.png"));
    if (parser.isSet("fullscreen"))
        window.showFullScreen();
    else
        window.show();
    return QGuiApplication::exec();
}
