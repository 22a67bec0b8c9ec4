/*
 * Drives an offscreen Runtime by sending events to its window and moving the clock by hand. Each
 * input ends in settle(), which pumps Qt's loop until no transfer is pending except those stalled
 * on purpose; the waits advance the clock a frame at a time and settle after each step. find(),
 * texts() and picture() all look at the same stage, which lives in `_runtime`, so they need a
 * running one. restartRuntime() replaces it but keeps clock, journal and options.
 */
#include "support/Rig.h"

#include "common/Tool.h"
#include "platform/core/Chance.h"
#include "platform/text/TextField.h"
#include "support/FrameMeter.h"
#include "ui/Letterbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {

/// Real time. Only a transfer that hangs by mistake ever uses it up.
constexpr auto TRANSFER_PATIENCE = 60s;
/// Qt holds back any more than these to one server.
constexpr int PARALLEL_TRANSFERS = 6;

void pumpEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents();
    // processEvents() leaves deferred deletions alone outside a running event loop, so without
    // this line objects given to deleteLater() would live on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Ref<Node> topmost(const Node& root, const QStringList& names)
{
    // Later children are painted on top, hence the walk from the back.
    for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
        if (!(*child)->isVisible())
            continue;
        const bool matches = (*child)->name() == names.first();
        if (matches && names.size() == 1)
            return *child;
        // A match uses up one name and a miss keeps them all, so "a/b" finds `b` at any depth
        // below `a`. If that branch lacks the rest, the search goes on with the siblings beneath.
        if (auto found = topmost(**child, matches ? names.mid(1) : names))
            return found;
    }
    return nullptr;
}

void collectTexts(const Node& node, QStringList& texts)
{
    // A hidden or fully transparent node takes its whole subtree with it. topmost() minds
    // visibility alone, so it still finds transparent nodes.
    if (!node.isVisible() || node.alpha() == 0)
        return;
    if (const auto* field = dynamic_cast<const TextField*>(&node); field && !field->text().isEmpty())
        texts << field->text();
    for (const auto& child : node.children())
        collectTexts(*child, texts);
}

QStringList shortened(QStringList sounds)
{
    for (QString& sound : sounds)
        sound.remove(tools::outputPath("data/sound") + '/').remove(".mp3");
    return sounds;
}

} // namespace

QSize defaultWindowSize()
{
    const QStringList sides = qEnvironmentVariable("DROV_SIZE").split('x');
    // "1920x1080" passes; "1920" has one side and "0x720" a zero, so both fall back to the
    // default.
    if (sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0)
        return {sides[0].toInt(), sides[1].toInt()};
    return {1280, 720};
}

Rig::Rig(Options options) : _options(std::move(options)), _clock(_options.now)
{
    if (frameMeter::isOn())
        _options.size = frameMeter::SIZE;
    // Seeded before the runtime exists, so that whatever it draws while starting is repeatable
    // too. A restart goes on with the same sequence.
    chance::seed(1);
    restartRuntime();
}

Rig::~Rig()
{
    endRuntime();
}

void Rig::restartRuntime()
{
    endRuntime();
    _runtime.emplace(Runtime::Options{{home(), tools::outputPath({}), _options.system},
                                      _options.size,
                                      Mixer::Output::None,
                                      _options.accelerometer,
                                      _options.locator});
}

void Rig::endRuntime()
{
    // The test's callbacks are cancelled first, so that none runs while the runtime is being taken
    // down. The pump at the end carries out the deletions this leaves behind.
    _owner.cancelAll();
    _runtime.reset();
    _renderer.reset();
    pumpEvents();
}

void Rig::settle()
{
    const QDeadlineTimer deadline(TRANSFER_PATIENCE);
    pumpEvents();
    _clock.advance(0ms);
    // With 8 transfers pending and 6 of them stalled, the other 2 cannot start; the minimum of 8
    // and 6 equals the stalled count, so this is quiet. Without the cap it would wait for those 2
    // until the deadline.
    const auto isQuiet = [this] { return std::min(Http::get().pending(), PARALLEL_TRANSFERS) == stalledTransfers(); };
    if (isQuiet())
        return;

    // WaitForMoreEvents blocks until something happens, so the timer wakes the loop to check the
    // deadline even when the network is silent.
    QTimer heartbeat;
    heartbeat.start(100ms);
    while (!isQuiet()) {
        if (deadline.hasExpired())
            throw std::runtime_error("a transfer does not end");
        pumpEvents(QEventLoop::WaitForMoreEvents);
        _clock.advance(0ms);
    }
}

void Rig::wait(Millis time)
{
    settle();
    for (Clock::Time left = time; left > 0ms; left -= Clock::FRAME) {
        // The last step takes just the remainder, so the clock ends exactly `time` later.
        _clock.advance(std::min(left, Clock::FRAME));
        settle();
        meterFrame();
    }
}

void Rig::waitFrames(int count)
{
    settle();
    for (int i = 0; i < count; ++i) {
        _clock.advance(Clock::FRAME);
        settle();
        meterFrame();
    }
}

void Rig::waitUntil(const std::function<bool()>& condition, Millis limit)
{
    const Clock::Time end = _clock.elapsed() + limit;
    // The condition is tried before any frame passes, so one that already holds costs no time. The
    // limit counts on the rig's clock, not in real time.
    for (settle(); !condition(); waitFrames(1)) {
        if (_clock.elapsed() > end)
            throw std::runtime_error("waited in vain; the screen says: " + texts().join(" | ").toStdString());
    }
}

void Rig::send(QEvent& event)
{
    QCoreApplication::sendEvent(&window(), &event);
    settle();
}

void Rig::press(Qt::Key key)
{
    keyDown(key);
    keyUp(key);
}

void Rig::keyDown(Qt::Key key, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    send(event);
}

void Rig::keyUp(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    send(event);
}

void Rig::type(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            // Qt numbers its letter keys by the capitals, so "a" is sent as Key_A with the text
            // "a".
            const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
            keyDown(key, character);
            keyUp(key);
        } else {
            QInputMethodEvent event;
            event.setCommitString(character);
            send(event);
        }
    }
}

QPointF Rig::toPixels(QPointF point) const
{
    // At a scale of 1.5 without an offset, the design point (640, 360) lands on pixel (960, 540).
    const Letterbox fit = Letterbox::fit(Stage::get().size());
    return fit.offset + QPointF(point.x() * fit.scaleX, point.y() * fit.scaleY);
}

QPointF Rig::centreOf(const Node& node) const
{
    const Letterbox fit = Letterbox::fit(Stage::get().size());
    // Undoes toPixels(), so that tapping the result hits the middle of the node at any window
    // size.
    const QPointF pixels = node.toStage(node.localBounds().center()) - fit.offset;
    return {pixels.x() / fit.scaleX, pixels.y() / fit.scaleY};
}

void Rig::sendMouse(QEvent::Type type, QPointF point)
{
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, toPixels(point), toPixels(point), button, button, Qt::NoModifier);
    send(event);
}

void Rig::pointerDown(QPointF point)
{
    sendMouse(QEvent::MouseButtonPress, point);
}

void Rig::pointerMove(QPointF point)
{
    sendMouse(QEvent::MouseMove, point);
}

void Rig::pointerUp(QPointF point)
{
    sendMouse(QEvent::MouseButtonRelease, point);
}

void Rig::tap(QPointF point)
{
    pointerDown(point);
    pointerUp(point);
}

void Rig::drag(QPointF from, QPointF to, Millis duration)
{
    // At least one step, so that a drag shorter than a frame still moves and nothing is divided by
    // zero.
    const auto steps = std::max<qint64>(1, duration / Clock::FRAME);
    pointerDown(from);
    for (int step = 1; step <= steps; ++step) {
        pointerMove(from + (to - from) * step / static_cast<double>(steps));
        waitFrames(1);
    }
    pointerUp(to);
}

void Rig::swipe(QPoint direction)
{
    const QPointF middle(640, 360);
    // To the right, this runs from x = 490 to x = 790 at y = 360.
    drag(middle - 150 * direction, middle + 150 * direction, 150ms);
}

void Rig::minimise()
{
    window().setWindowStates(Qt::WindowMinimized);
    settle();
}

void Rig::restore()
{
    window().setWindowStates(Qt::WindowNoState);
    settle();
}

void Rig::resize(QSize size)
{
    QResizeEvent event(size, stage().size());
    send(event);
}

void Rig::closeWindow()
{
    QCloseEvent event;
    send(event);
}

Ref<Node> Rig::search(const QString& path)
{
    return topmost(stage(), path.split('/'));
}

QStringList Rig::texts()
{
    QStringList texts;
    collectTexts(stage(), texts);
    return texts;
}

const QImage& Rig::picture()
{
    if (!_renderer) {
        _renderer.emplace();
        // Metered, it paints as the window does; otherwise every picture is whole, as a test expects.
        if (frameMeter::isOn())
            _renderer->limitTimePerFrame(Window::RASTER_TIME_PER_PICTURE);
    }
    if (_screen.size() != stage().size())
        _screen = QImage(stage().size(), QImage::Format_RGB32);
    // Only the changed region is painted, so `_screen` has to keep the previous picture between
    // calls.
    const QRegion changed = _renderer->update(stage(), stage().size());
    QPainter painter(&_screen);
    _renderer->paint(painter, changed);
    return _screen;
}

void Rig::meterFrame()
{
    if (!frameMeter::isOn())
        return;
    // Between two frames of the window, the other threads have that long to make new art.
    if (_renderer)
        _renderer->waitForWork(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::FRAME));
    frameMeter::record(screenName(), frameMeter::time([this] { picture(); }));
}

QStringList Rig::takeSounds()
{
    return shortened(_journal.take("sound"));
}

QStringList Rig::playing() const
{
    return shortened(Mixer::get().playing());
}
