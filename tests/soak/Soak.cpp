// Plays the real app with seeded random input on the test clock, against a server that misbehaves now and
// then, and checks that the way home or out is always open.
//
//   drov-soak [--seeds N] [--first-seed S] [--events N] [--check-every N]
//
// It prints the screens that were reached and those that were not, and ends with "N passed, N failed",
// one count per seed.

#include "app/match/BiyibiScene.h"
#include "app/match/MatchScene.h"
#include "base/Json.h"
#include "common/Tool.h"
#include "entity/MatchPlayer.h"
#include "net/SocketClient.h"
#include "support/AppRig.h"
#include "support/TestProcess.h"
#include "ui/dialog/GameWaitingDlg.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <cxxabi.h>
#include <iostream>
#include <random>
#include <set>

namespace {

using Fault = LocalServer::Fault;

struct Settings {
    int seeds = 20;
    int firstSeed = 1;
    int events = 50'000;
    int checkEvery = 500;
};

/// How long a spell of play lasts in which the child only taps, in events.
constexpr int ABSORBED_EVENTS = 300;

/// In a match against a friend, one event in this many is a pause to think; the others are taps and strokes.
constexpr int THINKS_IN_A_MATCH = 3;

/// Presses of BACK that any screen must give way to, with a second between them, before the way home counts as shut.
constexpr int MOST_BACKS_HOME = 40;

QString demangled(const QByteArray& mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? QString(name.get()) : QString(mangled);
}

QString className(const BaseScene& scene)
{
    return demangled(typeid(scene).name());
}

/// Every class of scene that the app can show: those that derive from a scene and have no classes of their own below
/// them.
std::set<QString> allScenes()
{
    static const QRegularExpression declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
    std::map<QString, QString> baseOf;
    for (QDirIterator files(tools::sourcePath("src"), {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const auto& match : declaration.globalMatch(QString::fromUtf8(file.readAll())))
            baseOf[match.captured(1)] = match.captured(2);
    }
    const auto isScene = [&](QString name) {
        for (int depth = 0; depth < 10 && baseOf.contains(name); ++depth, name = baseOf[name]) {
            if (baseOf[name] == "BaseScene")
                return true;
        }
        return false;
    };
    std::set<QString> bases;
    for (const auto& [name, base] : baseOf)
        bases.insert(base);
    std::set<QString> scenes;
    for (const auto& [name, base] : baseOf) {
        if (isScene(name) && !bases.contains(name))
            scenes.insert(name);
    }
    return scenes;
}

/// The heap in use, or nothing under the address sanitizer, which keeps freed memory in quarantine and
/// has no figure for what is really in use.
std::optional<long> heapKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

/// The highest that the process's resident memory has stood, or nothing under the address sanitizer, whose shadow
/// memory and quarantine would be counted in it.
std::optional<double> residentPeakMiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return std::nullopt;
#endif
}

/// A child elsewhere who asks the server for a match now and then. Once matched with ours, it never ends the match,
/// so that ours, when done first, waits for it.
class OtherChild : private Owner {
public:
    explicit OtherChild(quint16 port)
        : _socket(SocketClient::Speaker{77'777, [] { return QString("龙舟山谷虎王推开"); }})
    {
        listen(_socket, SocketEvent::PK_RESPONSE, [this](const SocketEvent& e) {
            if (json::toInt(e._data["isok"]) == 1)
                _playsOurs = !MatchPlayer::isRobot(e.oppoentid());
        });
        listen(_socket, SocketEvent::PK_CANCEL, [this] { _playsOurs = false; });
        listen(_socket, SocketEvent::SOCKET_DISCONNECT, [this] { _playsOurs = false; });
        _socket.connect("127.0.0.1", port);
    }

    bool isConnected() const { return _socket.isConnect(); }
    bool playsOurs() const { return _playsOurs; }
    /// Waiting for anyone, until the server gives it a robot.
    void wantsAMatch() { _socket.pkReady(); }

private:
    SocketClient _socket;
    bool _playsOurs = false;
};

/// One seeded run of the app.
class Run {
public:
    Run(int seed, const Settings& settings) : _seed(seed), _settings(settings), _random(seed)
    {
        // Each system in turn, so that any five seeds in a row try every one.
        static const std::array<QString, 5> SYSTEMS{"", "android", "ios", "", "windows"};
        _app.emplace(Rig::Options{.system = SYSTEMS.at(static_cast<size_t>(seed) % SYSTEMS.size())});
    }

    /// Empty when all went well; otherwise what went wrong, and where.
    QString play(std::set<QString>& reached)
    {
        try {
            _app->launch();
            for (_event = 1; _event <= _settings.events; ++_event) {
                act();
                remember();
                note(reached);
                if (_event % _settings.checkEvery == 0)
                    checkTheWayHome(reached);
            }
            checkTheWayHome(reached);
        } catch (const std::exception& e) {
            return QString("seed %1, event %2 (%3): %4\n  the events before: %5")
                .arg(_seed)
                .arg(_event)
                .arg(_lastAction, e.what(), _recent.join(", "));
        }
        return {};
    }

    /// How much higher the heap stood at its highest in the second half of the run than in the first, when it can be
    /// measured. It rises and falls as the app starts afresh or fills its caches, so two moments would say little.
    std::optional<long> growthKiB() const
    {
        if (_memory.size() < 2 || !_memory.back())
            return std::nullopt;
        const auto middle = _memory.begin() + static_cast<std::ptrdiff_t>(_memory.size() / 2);
        return highest(middle, _memory.end()) - highest(_memory.begin(), middle);
    }
    long peakKiB() const { return highest(_memory.begin(), _memory.end()); }

private:
    using Measures = std::vector<std::optional<long>>;
    static long highest(Measures::const_iterator from, Measures::const_iterator to)
    {
        long most = 0;
        for (auto measure = from; measure != to; ++measure)
            most = std::max(most, measure->value_or(0));
        return most;
    }

    template <class T>
    T pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + std::uniform_int_distribution<size_t>(0, choices.size() - 1)(_random));
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    QPointF anywhere() { return {double(between(0, Global::WIDTH - 1)), double(between(0, Global::HEIGHT - 1))}; }

    void act()
    {
        AppRig& app = *_app;
        if (app.hasQuit()) {
            _lastAction = "launch";
            _otherChild.reset(); // It belongs to the run that has ended.
            app.launch();
            return;
        }
        // Against a friend, the child keeps to the board until the match is over.
        if (playsTheOtherChild()) {
            if (between(1, THINKS_IN_A_MATCH) == 1)
                step("think", [&] { app.wait(std::chrono::milliseconds(between(300, 4000))); });
            else if (between(1, 4) == 1)
                step("stroke", [&] { app.drag(anywhere(), anywhere(), std::chrono::milliseconds(between(200, 900))); });
            else
                tapSomething(Keep::ToTheBoard);
            return;
        }
        // Now and then the child is absorbed for a while, and only taps what is on the screen, as in a game.
        if (_absorbed > 0) {
            --_absorbed;
            if (between(1, 10) == 1)
                step("wait", [&] { app.wait(std::chrono::milliseconds(between(30, 1500))); });
            else
                tapSomething();
            return;
        }
        if (app.isOpen<BiyibiScene>() && !app.isOpen<MatchScene>() && between(1, 20) == 1)
            return anotherChildIsReady();
        const int roll = between(1, 1000);
        if (roll <= 5)
            _absorbed = ABSORBED_EVENTS;
        if (roll <= 450)
            tapSomething();
        else if (roll <= 550)
            step("tap anywhere", [&] { app.tap(anywhere()); });
        else if (roll <= 640)
            step("drag", [&] { app.drag(anywhere(), anywhere(), std::chrono::milliseconds(between(60, 900))); });
        else if (roll <= 800)
            pressAKey();
        else if (roll <= 930)
            step("wait", [&] { app.wait(std::chrono::milliseconds(between(30, 6000))); });
        else if (roll <= 950)
            step("to the background", [&] {
                app.minimise();
                app.wait(pick<Millis>({300ms, 5s, 200s}));
                app.restore();
            });
        else if (roll <= 960)
            step("next day", [&] { app.clock().setNow(app.clock().now().addDays(1)); });
        else if (roll <= 990)
            misbehave();
        else if (roll <= 995)
            changeTheWorld();
        else
            step("resize", [&] { app.resize(pick<QSize>({{1280, 720}, {1920, 1080}, {1280, 800}, {1024, 768}})); });
    }

    template <class F>
    void step(const char* name, F&& what)
    {
        _lastAction = name;
        what();
    }

    enum class Keep { Anywhere, ToTheBoard };

    /// Most taps go to something that looks as if it wants one.
    void tapSomething(Keep keep = Keep::Anywhere)
    {
        std::vector<Ref<Node>> targets;
        collectTargets(_app->stage(), targets);
        if (keep == Keep::ToTheBoard)
            std::erase_if(targets, [](const Ref<Node>& node) { return node->name() == "_backBtn"; });
        // The stage fills the window, or the part of it between the black bands: a finger reaches no further.
        const QRectF stage(0, 0, Global::WIDTH, Global::HEIGHT);
        std::erase_if(targets, [&](const Ref<Node>& node) { return !stage.contains(_app->centreOf(*node)); });
        if (targets.empty())
            return step("tap anywhere", [&] { _app->tap(anywhere()); });
        const Ref<Node> target = targets[between(0, static_cast<int>(targets.size()) - 1)];
        _lastAction = "tap " + target->name();
        _app->tap(*target);
    }

    static void collectTargets(const Node& node, std::vector<Ref<Node>>& targets)
    {
        if (!node.isVisible() || node.alpha() == 0 || node.pointerMode() == PointerMode::Ignored)
            return;
        for (const auto& child : node.children()) {
            const bool isButton = child->pointerMode() == PointerMode::Button ||
                                  (child->pointerMode() == PointerMode::Whole && !child->name().isEmpty());
            if (child->isVisible() && child->alpha() > 0 && isButton)
                targets.push_back(child);
            collectTargets(*child, targets);
        }
    }

    void pressAKey()
    {
        const Qt::Key key = pick<Qt::Key>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                           Qt::Key_Right, Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape,
                                           Qt::Key_Backspace, Qt::Key_F1, Qt::Key_Menu, Qt::Key_A});
        _lastAction = "key " + QString::number(key, 16);
        _app->press(key);
    }

    void misbehave()
    {
        const Fault fault = pick<Fault>({Fault::None, Fault::None, Fault::Stall, Fault::Drop, Fault::Error,
                                         Fault::Rubbish, Fault::Cut, Fault::Hang});
        _lastAction = "server fault " + QString::number(static_cast<int>(fault));
        if (fault == Fault::None)
            healTheServer();
        else
            _app->server.setFault(pick<QString>({"", "", "LogIn", "GetCardStudyRec", "upload/", "sound/py"}), fault);
    }

    /// What the server can rightly say now and then: an advert, a new version, a log-in elsewhere.
    void changeTheWorld()
    {
        LocalServer& server = _app->server;
        const QString root = server.webRoot();
        switch (between(0, 2)) {
        case 0:
            _lastAction = "an advert";
            server.setAnswer("getAdvertInfo",
                             {{"RES_NUMS", 0},
                              {"data", QJsonObject{{"onoff", 1},
                                                   {"starttime", "2000-01-01"},
                                                   {"endtime", "2099-12-31"},
                                                   {"url", root + "/app/drov/upload/calendar/u4e00.png"},
                                                   {"gotourl", root + "/app/drov/privacy.html"}}}});
            break;
        case 1:
            _lastAction = "a new version";
            _isNewVersionOut = true;
            publishTheNewVersion();
            break;
        default:
            _lastAction = "a log-in elsewhere";
            server.setAnswer("GetRepeatLogin", {{"RES_NUMS", 0}, {"repeatlogin", 1}, {"lasttime", "2026-03-10 08:30"}});
        }
    }

    /// Once out, a new version stays on offer for the rest of the run, whatever the server's troubles.
    void publishTheNewVersion()
    {
        const QString offer = QString("<list><item id=\"%1\"><version>9.0.0</version><url>%2</url>"
                                      "<info>新版本</info></item></list>")
                                  .arg(Global::PHONE_PLATFORM, _app->server.webRoot() + "/app/drov/privacy.html");
        _app->server.setBody("update.xml", offer.toUtf8());
    }

    void healTheServer()
    {
        _app->server.heal();
        if (_isNewVersionOut)
            publishTheNewVersion();
    }

    /// What happened last, for the report of a failure.
    void remember()
    {
        constexpr qsizetype RECENT = 40;
        _recent << QString("%1 %2").arg(_event).arg(_lastAction);
        if (_recent.size() > RECENT)
            _recent.removeFirst();
    }

    /// A child elsewhere waits in the same lobby for a match, for a few seconds, as long as it is not playing ours.
    void anotherChildIsReady()
    {
        _lastAction = "another child is ready";
        if (_otherChild && _otherChild->playsOurs())
            return;
        if (!_otherChild || !_otherChild->isConnected()) {
            _otherChild.reset();
            _otherChild.emplace(_app->server.matchPort(BiyibiScene::_type));
            _app->settle();
        }
        if (_otherChild->isConnected())
            _otherChild->wantsAMatch();
    }

    /// Whether the child is in a match against the other child, and not yet waiting for it at the end.
    bool playsTheOtherChild() const
    {
        return _otherChild && _otherChild->playsOurs() && _app->isOpen<MatchScene>() && !_app->isOpen<GameWaitingDlg>();
    }

    /// Every screen shown since the last call, even one that came and went within a single event.
    void note(std::set<QString>& reached)
    {
        for (const QString& mangled : _app->journal().take("scene"))
            reached.insert(demangled(mangled.toLatin1()));
    }

    /// With the server well again, BACK leads to the main scene, or out of the app.
    void checkTheWayHome(std::set<QString>& reached)
    {
        AppRig& app = *_app;
        _lastAction = "the way home";
        healTheServer();
        app.server.releaseStalled();
        app.wait(2s);
        const auto isHome = [] { return BaseScene::getSceneTotals() == 1 && BaseScene::mainScene()->isOnStage(); };
        for (int backs = 0; !app.hasQuit() && !isHome(); ++backs) {
            if (backs == MOST_BACKS_HOME) {
                QStringList open;
                for (const auto& scene : BaseScene::listedScenes())
                    open << className(*scene);
                throw std::runtime_error(
                    ("stuck in " + open.join(" > ") + "; the screen says: " + app.texts().join(" | ")).toStdString());
            }
            const auto open = BaseScene::listedScenes();
            const QString top = className(*open.back());
            // The study-time lock lets no BACK through on a system without one: a parent swipes it away.
            if (top == "ParentalControlDlg" && backs % 2 == 1)
                app.swipe({1, 0});
            // Leaving the wait for the other player's result is asked about first, and BACK says no to the question.
            else if (top == "CommTsDlg" && open.size() > 1 && className(*open[open.size() - 2]) == "GameWaitingDlg")
                app.press(Qt::Key_Return);
            else
                app.press(Qt::Key_Escape);
            app.wait(1s);
            note(reached);
        }
        app.journal().clear();
        _memory.push_back(heapKiB());
        if (qEnvironmentVariableIsSet("DROV_SOAK_MEMORY"))
            std::cout << "  event " << _event << ": heap " << _memory.back().value_or(-1) << " KiB, "
                      << BaseScene::getSceneTotals() << " scenes" << std::endl;
    }

    int _seed;
    Settings _settings;
    std::mt19937 _random;
    std::optional<AppRig> _app;
    std::optional<OtherChild> _otherChild;
    int _event = 0;
    int _absorbed = 0;
    bool _isNewVersionOut = false;
    QString _lastAction;
    QStringList _recent;
    Measures _memory;
};

Settings readSettings(const QStringList& arguments)
{
    Settings settings;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const int value = arguments[i + 1].toInt();
        if (arguments[i] == "--seeds")
            settings.seeds = value;
        else if (arguments[i] == "--first-seed")
            settings.firstSeed = value;
        else if (arguments[i] == "--events")
            settings.events = value;
        else if (arguments[i] == "--check-every")
            settings.checkEvery = std::max(1, value);
        else
            throw std::invalid_argument("unknown option " + arguments[i].toStdString());
    }
    return settings;
}

} // namespace

int main(int argc, char** argv)
try {
    const TestProcess process(argc, argv);
    const Settings settings = readSettings(QCoreApplication::arguments());

    std::set<QString> reached;
    int passed = 0;
    int failed = 0;
    for (int seed = settings.firstSeed; seed < settings.firstSeed + settings.seeds; ++seed) {
        Run run(seed, settings);
        const QString failure = run.play(reached);
        if (failure.isEmpty()) {
            ++passed;
            std::cout << "seed " << seed << ": " << settings.events << " events";
            if (const auto growth = run.growthKiB())
                std::cout << "; the heap at its highest: " << run.peakKiB() << " KiB, " << *growth
                          << " KiB above the first half's highest";
            std::cout << std::endl;
        } else {
            ++failed;
            std::cout << "FAILED " << failure.toStdString() << std::endl;
        }
    }

    QStringList seen;
    QStringList unseen;
    for (const QString& scene : allScenes())
        (reached.contains(scene) ? seen : unseen) << scene;
    std::cout << "screens reached (" << seen.size() << "): " << seen.join(' ').toStdString() << '\n'
              << "screens not reached (" << unseen.size() << "): " << unseen.join(' ').toStdString() << '\n'
              << passed << " passed, " << failed << " failed" << std::endl;
    if (const auto peak = residentPeakMiB())
        std::cout << "the process's resident memory at its highest, with the server and in windows up to 1920x1080: "
                  << qRound(*peak) << " MiB" << std::endl;
    return failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
    return 2;
}
