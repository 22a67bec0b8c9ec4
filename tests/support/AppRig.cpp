#include "support/AppRig.h"

#include "common/Tool.h"
#include "drov.h"
#include "platform/core/Files.h"

#include <QPainter>

AppRig::AppRig(Options options)
    : Rig(std::move(options)), deployment(Deployment::read(tools::outputPath(Deployment::FILE)))
{}

AppRig::~AppRig()
{
    endRuntime();
}

void AppRig::launch()
{
    if (std::exchange(_hasLaunched, true))
        restartRuntime();
    _hasQuit = false;
    stage().add<drov>(deployment, [this] { _hasQuit = true; });
    settle();
}

void AppRig::launchToStartScreen()
{
    launch();
    if (shows("skip"))
        tap("skip");
    waitUntil([this] { return find<Clip>("mc")->isAt("start"); });
    waitFrames(1);
}

void AppRig::shoot(const QString& name)
{
    // A renderer of its own, which has seen nothing move and so paints everything sharp.
    QImage image(stage().size(), QImage::Format_RGB32);
    Renderer renderer;
    const QRegion everything = renderer.update(stage(), stage().size());
    QPainter painter(&image);
    renderer.paint(painter, everything);

    const QString path = tools::sourcePath("build/tour/" + name + ".png");
    EXPECT_TRUE(files::makeParentFolder(path) && image.save(path)) << path.toStdString();
}
