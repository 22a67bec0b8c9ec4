/*
 * Runs the whole app against a local server and drives it by pointer as a user would. Every launch
 * goes through start(), which puts a fresh app on the stage, and the longer launches build on the
 * shorter ones, waiting for the screen to settle between steps. The list of open scenes then tells
 * which screen is on top and which focus rings can be seen.
 */
#include "support/AppRig.h"

#include "app/home/MenuPopup.h"
#include "common/Tool.h"
#include "drov.h"
#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "support/FrameMeter.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/ChangeNewUser.h"
#include "ui/dialog/GuideMcDlg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>

#include <cxxabi.h>
#include <set>
#include <typeinfo>

AppRig::AppRig(Options options)
    : Rig(std::move(options)), deployment(Deployment::read(tools::outputPath(Deployment::FILE)))
{
    // Set after the file is read, so these override its values and the app talks to this rig's
    // server.
    deployment.setValue("web/root", server.webRoot());
    deployment.setValue("match/ports", server.matchPorts());
}

AppRig::~AppRig()
{
    // The app ends here while the server and deployment still exist, as members are destroyed only
    // after this body.
    endRuntime();
    // A built-in file that the app asked for and did not find is a broken build, wherever the test went.
    const QString builtIn = QDir(tools::outputPath("data")).absolutePath() + '/';
    // The slash at the end of builtIn keeps a sibling folder such as "data2" from matching.
    for (const QString& entry : journal().entries("missing")) {
        if (entry.startsWith(builtIn))
            ADD_FAILURE() << "The app asked for " << entry.toStdString() << ", which the build does not make";
    }
}

void AppRig::launch()
{
    start();
    settle();
}

void AppRig::launchAnsweringFirst()
{
    start();
    const QDeadlineTimer deadline(10s);
    // This waits in real time, at most 100 ms a turn, and gives up after ten seconds even if
    // requests are still pending.
    while (Http::get().pending() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    settle();
}

void AppRig::start()
{
    // The first launch finds false here and uses the runtime as it is; each later one restarts it.
    if (std::exchange(_hasLaunched, true))
        restartRuntime();
    // Cleared after the restart, so that a quit of the former run does not count for the new one.
    _hasQuit = false;
    stage().add<drov>(deployment, [this] { _hasQuit = true; });
}

void AppRig::launchToStartScreen()
{
    launch();
    if (shows("skip"))
        tap("skip");
    waitUntil([this] { return find<Clip>("mc")->isAt("start"); });
    waitFrames(1);
}

void AppRig::launchToMainMenu()
{
    launchToStartScreen();
    tap("start_btn");
    waitUntil([this] { return shows("item_mc"); });
    const auto carousel = find<Clip>("item_mc");
    waitUntil([&] { return carousel->isAtEnd() && centreOf(*carousel->child("item1")).x() < Global::WIDTH; });
    wait(1s);
    if (isOpen<ChangeNewUser>())
        tap("back_btn");
    dismissPictureGuide();

    // Emptied last, so that a test finds only what it caused itself.
    takeSounds();
    takeToasts();
    takeRequests();
}

void AppRig::launchOnAnotherDevice()
{
    // The old run has to end before its home folder is replaced beneath it.
    endRuntime();
    replaceHome();
    launchToStartScreen();
}

void AppRig::dismissPictureGuide()
{
    if (isOpen<GuideMcDlg>())
        tap(QPointF(Global::WIDTH, Global::HEIGHT) / 2);
}

void AppRig::openMenu(MenuCarousel::Item item)
{
    const auto card = find<Clip>("item" + QString::number(static_cast<int>(item)));
    const auto offset = [&] { return centreOf(*card).x() - Global::WIDTH / 2.0; };
    // The offset is measured anew before each swipe: a card 300 to the right of the middle gives
    // 300 and a swipe of -1, to the left. A card within 1 of the middle needs none, and after
    // three swipes it is tapped wherever it is.
    for (int swipes = 0; swipes < 3 && std::abs(offset()) > 1; ++swipes) {
        swipe({offset() > 0 ? -1 : 1, 0});
        wait(900ms);
        dismissPictureGuide();
    }
    tap(*card);
    waitUntil([this] { return isOpen<MenuPopup>() && !shows("item_mc") && !find<Clip>("mc")->isPlaying(); });
}

void AppRig::openMenu(MenuCarousel::Item item, const QString& button)
{
    openMenu(item);
    tap(button);
}

namespace {

void collectRinged(const Node& node, const std::set<const Node*>& covered, QStringList& ringed)
{
    // Stopping here drops the whole subtree, so a ring inside a hidden or covered node is not
    // reported.
    if (!node.isVisible() || node.alpha() == 0 || covered.contains(&node))
        return;
    if (node.name() == "focusRing" && node.parent())
        ringed << node.parent()->name();
    for (const auto& child : node.children())
        collectRinged(*child, covered, ringed);
}

} // namespace

QStringList AppRig::ringed()
{
    const auto scenes = BaseScene::listedScenes();
    // The list runs from bottom to top, so the search from its end finds the topmost scene that is
    // not a dialog.
    const auto screen = std::find_if(scenes.rbegin(), scenes.rend(), [](const Ref<BaseScene>& scene) {
        return dynamic_cast<const BaseDialog*>(scene.get()) == nullptr;
    });
    std::set<const Node*> covered;
    if (screen != scenes.rend()) {
        for (auto below = std::next(screen); below != scenes.rend(); ++below) {
            // A scene that holds the screen is left out, as covering it would hide the screen too.
            // With A, B and a dialog open, B is the screen, A is covered, and B and the dialog are
            // searched.
            if (!(*below)->contains(**screen))
                covered.insert(below->get());
        }
    }
    QStringList ringed;
    collectRinged(stage(), covered, ringed);
    return ringed;
}

QString AppRig::screenName()
{
    const auto scenes = BaseScene::listedScenes();
    if (scenes.empty())
        return "none";
    const BaseScene& top = *scenes.back();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(top).name(), nullptr, nullptr, &status), &std::free);
    if (status != 0)
        return typeid(top).name();
    // A scene of a test's own is named within the test, which says nothing more.
    const QString full(name.get());
    // "(anonymous namespace)::Sample" becomes "Sample"; a name without a scope stays whole.
    const qsizetype scope = full.lastIndexOf("::");
    return scope < 0 ? full : full.mid(scope + 2);
}

void AppRig::shoot(const QString& name)
{
    // Pictures at the meter's size would stand in for the usual ones.
    if (frameMeter::isOn())
        return;
    // A renderer of its own, which has seen nothing move and so paints everything sharp.
    QImage image(stage().size(), QImage::Format_RGB32);
    Renderer renderer;
    const QRegion everything = renderer.update(stage(), stage().size());
    QPainter painter(&image);
    renderer.paint(painter, everything);

    const QString path = tools::sourcePath("build/tour/" + name + ".png");
    EXPECT_TRUE(files::makeParentFolder(path) && image.save(path)) << path.toStdString();
}
