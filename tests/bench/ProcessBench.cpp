// The release app as a user starts it: build/bin/drov in a process of its own, on a virtual X display, against
// build/bin/drov-server in a scratch folder. Times are of the wall clock; the CPU times are the child's own, of
// all its threads, from /proc, and so depend far less on how busy the machine is.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include <chrono>

namespace {

using WallClock = std::chrono::steady_clock;

QString binFolder()
{
    return QCoreApplication::applicationDirPath() + "/../bin";
}

/// The time that all threads of a running process have spent on a CPU, in milliseconds.
double cpuMillis(qint64 pid)
{
    double nanoseconds = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + "/schedstat"));
        if (file.open(QIODevice::ReadOnly))
            nanoseconds += file.readAll().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e6;
}

/// A figure of /proc/PID/status in MiB: "VmRSS" is the resident memory, "VmHWM" its peak.
double statusMiB(qint64 pid, const QByteArray& field = "VmRSS")
{
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

void pause(std::chrono::milliseconds time)
{
    QThread::msleep(static_cast<unsigned long>(time.count()));
}

/// A program that ends with this object.
class Child {
public:
    Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        _process.setProcessEnvironment(environment);
        _process.setProcessChannelMode(QProcess::SeparateChannels);
        _process.setReadChannel(QProcess::StandardError);
        _process.setStandardOutputFile(QProcess::nullDevice());
        // Should this program fail midway, the child must not outlive it.
        _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        _process.start(program, arguments);
        if (!_process.waitForStarted())
            throw std::runtime_error("cannot start " + program.toStdString());
    }
    ~Child()
    {
        _process.terminate();
        if (!_process.waitForFinished(10'000))
            _process.kill();
        _process.waitForFinished();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    qint64 pid() const { return _process.processId(); }
    bool isRunning() { return !_process.waitForFinished(0) && _process.state() == QProcess::Running; }

    /// Waits for a line on the error stream that holds `text`.
    void waitFor(const QByteArray& text)
    {
        const auto deadline = WallClock::now() + std::chrono::seconds(60);
        while (WallClock::now() < deadline) {
            while (_process.canReadLine()) {
                if (_process.readLine().contains(text))
                    return;
            }
            if (_process.state() != QProcess::Running)
                break;
            _process.waitForReadyRead(100);
        }
        throw std::runtime_error("never said: " + text.toStdString());
    }

    /// What share of a core the process takes over `time`, in percent.
    double load(std::chrono::milliseconds time) const
    {
        const double before = cpuMillis(pid());
        const auto start = WallClock::now();
        pause(time);
        const double wall = std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        return 100 * (cpuMillis(pid()) - before) / wall;
    }

private:
    QProcess _process;
};

/// A virtual X display of 1920 by 1080, and the server, for the children of one benchmark.
class Desk {
public:
    Desk()
        : _display(QString(":%1").arg(200 + getpid() % 700)), _port(20'000 + static_cast<int>(getpid() % 10'000) * 3),
          _xvfb("Xvfb", {_display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {}),
          _server(binFolder() + "/drov-server",
                  {"--home", _serverHome.path(), "--port", QString::number(_port), "--match-ports",
                   QString("%1,%2").arg(_port + 1).arg(_port + 2)},
                  QProcessEnvironment::systemEnvironment())
    {
        const QString socket = "/tmp/.X11-unix/X" + _display.mid(1);
        for (int tries = 0; tries < 100 && !QFile::exists(socket); ++tries)
            pause(std::chrono::milliseconds(50));
        pause(std::chrono::milliseconds(300));
    }

    QProcessEnvironment environment(bool isTraced = false) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", _display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LOGGING_RULES", isTraced ? "drov.debug=true" : "");
        return environment;
    }

    std::unique_ptr<Child> startApp(bool isTraced = false) const
    {
        const QStringList arguments{"--home",        _appHome.path(),
                                    "--size",        "1280x720",
                                    "--web-root",    QString("http://127.0.0.1:%1").arg(_port),
                                    "--match-ports", QString("%1,%2").arg(_port + 1).arg(_port + 2)};
        return std::make_unique<Child>(binFolder() + "/drov", arguments, environment(isTraced));
    }

    /// A tap of the mouse at that pixel of the window, which lies at the top left of the display.
    void tap(int x, int y) const
    {
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment());
        xdotool.start("xdotool", {"mousemove", QString::number(x), QString::number(y), "mousedown", "1", "sleep", "0.1",
                                  "mouseup", "1"});
        xdotool.waitForFinished();
    }

private:
    QTemporaryDir _appHome;
    QTemporaryDir _serverHome;
    QString _display;
    int _port;
    Child _xvfb;
    Child _server;
};

/// From starting a program to its first painted picture, in ms of the wall clock, and the child's CPU time by then.
struct Launch {
    double wall = 0;
    double cpu = 0;
};

Launch timeLaunch(const std::function<std::unique_ptr<Child>()>& start)
{
    const auto begin = WallClock::now();
    const auto child = start();
    child->waitFor("first picture");
    return {std::chrono::duration<double, std::milli>(WallClock::now() - begin).count(), cpuMillis(child->pid())};
}

Launch median(std::vector<Launch> launches)
{
    std::ranges::sort(launches, {}, &Launch::wall);
    return launches[launches.size() / 2];
}

/// The app's launch beside that of a bare Qt window showing one picture, in turns, so that both meet the same
/// load; the ratio must stay within 1.5.
void launchToFirstPicture(benchmark::State& state)
{
    const Desk desk;
    // The first start of a day shows the guide video; the usual one is the second.
    desk.startApp(true)->waitFor("first picture");
    const QString picture = binFolder() + "/data/icon.png";
    std::vector<Launch> apps;
    std::vector<Launch> bares;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < 9; ++round) {
            bares.push_back(timeLaunch([&] {
                return std::make_unique<Child>(QCoreApplication::applicationDirPath() + "/drov-bare-window",
                                               QStringList{picture}, desk.environment());
            }));
            apps.push_back(timeLaunch([&] { return desk.startApp(true); }));
        }
    }
    const Launch app = median(apps);
    const Launch bare = median(bares);
    state.counters["app_ms"] = app.wall;
    state.counters["bare_ms"] = bare.wall;
    state.counters["app_cpu_ms"] = app.cpu;
    state.counters["bare_cpu_ms"] = bare.cpu;
    state.counters["ratio"] = app.wall / bare.wall;
    state.counters["cpu_ratio"] = app.cpu / bare.cpu;
    state.counters["ratio_limit"] = 1.5;
}
BENCHMARK(launchToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The resident memory and the load of the app at rest: on the start screen and the main menu, which move a
/// little all the time (limit 5 % of a core, and 90 MiB on the main menu), and on the calendar, which is still
/// (limit 1 %). The first visit of the main menu, with its guide and the new account's card, comes between.
void atRest(benchmark::State& state)
{
    const Desk desk;
    desk.startApp(true)->waitFor("first picture");
    const auto app = desk.startApp();
    constexpr std::chrono::milliseconds MEASURED(5000);
    const auto settle = [] { pause(std::chrono::milliseconds(5000)); };
    for ([[maybe_unused]] auto _ : state) {
        settle();
        state.counters["start_load_pct"] = app->load(MEASURED);
        state.counters["start_load_limit"] = 5;
        desk.tap(700, 420);
        settle();
        settle();
        desk.tap(486, 576); // Noted down: the account's card goes.
        settle();
        desk.tap(640, 654); // Understood: the guide goes.
        settle();
        state.counters["menu_load_pct"] = app->load(MEASURED);
        state.counters["menu_load_limit"] = 5;
        state.counters["menu_MiB"] = statusMiB(app->pid());
        state.counters["menu_MiB_limit"] = 90;
        desk.tap(1205, 65);
        settle();
        state.counters["calendar_load_pct"] = app->load(MEASURED);
        state.counters["calendar_load_limit"] = 1;
    }
}
BENCHMARK(atRest)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The resident memory of the tour's process (the app's code as in release, on the rig, with the server in the
/// same process) at its last look before the end, and at its peak; the limit is 150 MiB.
void afterTheTour(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        Child tour(QCoreApplication::applicationDirPath() + "/drov-tour", {}, QProcessEnvironment::systemEnvironment());
        double last = 0;
        double peak = 0;
        while (tour.isRunning()) {
            if (const double now = statusMiB(tour.pid()); now > 0) {
                last = now;
                peak = std::max(peak, statusMiB(tour.pid(), "VmHWM"));
            }
            pause(std::chrono::milliseconds(20));
        }
        state.counters["tour_MiB"] = last;
        state.counters["tour_MiB_limit"] = 150;
        state.counters["tour_peak_MiB"] = peak;
    }
}
BENCHMARK(afterTheTour)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
