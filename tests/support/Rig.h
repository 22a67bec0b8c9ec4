#pragma once

#include "platform/Runtime.h"
#include "platform/movie/Clip.h"
#include "support/Journal.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// 1280x720, or the size that DROV_SIZE gives as "1920x1080", to look at every screen at another size.
QSize defaultWindowSize();

/// The platform, running offscreen on a standing clock with seeded chance, in a home folder of its own.
/// Input goes in as the window system's events; time passes only when the test says so.
/// Lookups and waits that fail throw, which fails the test.
class Rig {
public:
    struct Options {
        QString system; ///< As the option --system.
        QSize size = defaultWindowSize();
        QDateTime now{QDate(2026, 3, 10), QTime(9, 0)};
        Accelerometer::Source accelerometer = Accelerometer::Source::Absent;
        Locator::Source locator = Locator::Source::Absent;
        /// A home folder that outlives the rig; empty for a temporary one.
        QString home;
    };

    Rig() : Rig(Options{}) {}
    explicit Rig(Options options);
    virtual ~Rig();

    Clock& clock() { return _clock; }
    Stage& stage() { return _runtime->stage(); }
    Window& window() { return _runtime->window(); }
    QString home() const { return _options.home.isEmpty() ? _home.path() : _options.home; }
    /// For callbacks that the test itself owns.
    Owner& owner() { return _owner; }

    // Time.

    /// Runs what is due now and waits for the transfers under way, without moving the clock.
    void settle();
    /// Lets time pass, frame by frame.
    void wait(Millis time);
    void waitFrames(int count);
    void waitUntil(const std::function<bool()>& condition, Millis limit = 30s);

    // Input. Points are in design units; each call settles afterwards.

    void press(Qt::Key key);
    void keyDown(Qt::Key key, const QString& text = {});
    void keyUp(Qt::Key key);
    /// Latin letters as keys, anything else as an input method's commit.
    void type(const QString& text);

    void pointerDown(QPointF point);
    void pointerMove(QPointF point);
    void pointerUp(QPointF point);
    void tap(QPointF point);
    /// Taps the middle of a node, found as by find().
    void tap(const QString& path) { tap(*find(path)); }
    void tap(const char* path) { tap(QString(path)); }
    void tap(const Node& node) { tap(centreOf(node)); }
    /// Takes `duration`; a short one makes it a swipe.
    void drag(QPointF from, QPointF to, Millis duration);
    /// Through the middle of the stage; (1, 0) is to the right.
    void swipe(QPoint direction);

    void minimise();
    void restore();
    void resize(QSize size);
    void closeWindow();

    // Looking.

    /// The topmost visible node of that name on the stage. "a/b" is a `b` anywhere within an `a`.
    template <class T = Node>
    Ref<T> find(const QString& path)
    {
        auto found = std::dynamic_pointer_cast<T>(search(path));
        if (!found)
            throw std::runtime_error("not on the screen: " + path.toStdString());
        return found;
    }
    bool shows(const QString& path) { return search(path) != nullptr; }
    /// The texts of all visible fields, bottom first.
    QStringList texts();
    QPointF centreOf(const Node& node) const;

    /// The screen as the window would show it, repainting only what has changed since the last call.
    const QImage& picture();

    // What has happened since the last call.

    /// Built-in sounds read like "effect/select"; those played from memory as "bytes" or "movie".
    QStringList takeSounds();
    QStringList takeToasts() { return _journal.take("toast"); }
    /// The sounds playing right now, named as above.
    QStringList playing() const;
    Journal& journal() { return _journal; }

protected:
    /// What the frame meter files this moment's frames under.
    virtual QString screenName() { return "stage"; }
    /// The transfers that a server is leaving to wait on purpose; time passes without them.
    virtual int stalledTransfers() const { return 0; }

    /// Ends the run and begins another with the same home folder and clock.
    void restartRuntime();
    void endRuntime();
    void replaceHome()
    {
        _home = QTemporaryDir();
        _options.home.clear();
    }

private:
    Ref<Node> search(const QString& path);
    void meterFrame();
    QPointF toPixels(QPointF point) const;
    void sendMouse(QEvent::Type type, QPointF point);
    void send(QEvent& event);

    Options _options;
    QTemporaryDir _home;
    Journal _journal;
    Clock _clock;
    std::optional<Runtime> _runtime;
    std::optional<Renderer> _renderer;
    QImage _screen;
    Owner _owner;
};
