// Kills the app with SIGKILL at random moments of its work (signing up, downloading and unpacking a course,
// recording cards) and checks that the next start still has the account and every card that was recorded.
//
//   drov-kill [--rounds N] [--seed S]
//
// The app runs in a child process of this program, against the real server in this one. Before each check the
// server stops handing out study records, so that only what the app itself kept can pass. Ends with
// "N passed, N failed", one count per round.

#include "support/AppRig.h"
#include "support/TestProcess.h"
#include "utils/download/CourseUnPackUtil.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>
#include <random>

namespace {

/// How long a child works before it is killed, in real milliseconds.
constexpr int SHORTEST_WORK = 50;
constexpr int LONGEST_WORK = 6000;
constexpr int CHECK_PATIENCE = 120'000;

AppRig::Options childOptions(const QString& home)
{
    return AppRig::Options{.home = home};
}

/// Points the child's app at the parent's server.
void useServer(AppRig& app, const QString& webRoot, const QString& matchPorts)
{
    app.deployment.setValue("web/root", webRoot);
    app.deployment.setValue("match/ports", matchPorts);
}

/// Installs a course afresh and makes it the current one.
void install(AppRig& app, int course)
{
    RecordInfo::getInstance().switchCourse(course);
    AppFile::deleteCardData(course);
    bool isLoaded = false;
    const auto loaded = [&] { isLoaded = true; };
    const auto load = [&] { Global::__userInfo->loadDatas(app.owner().owned(loaded), {}); };
    if (!CourseUnPackUtil::downloadCourse(course, {.downloadCompleteListener = app.owner().owned(load)}))
        load();
    app.waitUntil([&] { return isLoaded; }, 600s);
}

/// The child at work: it logs in or signs up, then goes round the catalogue's courses, downloading and unpacking
/// each afresh and recording its open cards, and says each thing once it is done.
int work(const QStringList& arguments)
{
    AppRig app(childOptions(arguments[0]));
    useServer(app, arguments[1], arguments[2]);
    app.launchToMainMenu();
    std::cout << "account " << Global::__userInfo->_user.toStdString() << std::endl;

    RecordInfo& record = RecordInfo::getInstance();
    for (int pass = 0;; ++pass) {
        const std::optional<CourseRow> course = record.getCourseListByType(pass % 3);
        if (!course)
            continue;
        std::cout << "downloading and unpacking " << course->id << std::endl;
        install(app, course->id);
        for (int id = 1; id <= Global::__userInfo->lockid(); ++id) {
            if (const std::optional<CardRow> card = CardInfo::info(id)) {
                CardInfo::markStudied(*card);
                app.settle();
                std::cout << "studied " << course->id << ' ' << card->hz.toStdString() << std::endl;
            }
        }
    }
}

/// The child at the next start: the account and the cards it names must be there.
int check(const QStringList& arguments)
{
    AppRig app(childOptions(arguments[0]));
    useServer(app, arguments[1], arguments[2]);
    app.launchToMainMenu();
    const QString& expectedUser = arguments[3];
    if (!expectedUser.isEmpty() && Global::__userInfo->_user != expectedUser) {
        std::cout << "the account " << expectedUser.toStdString() << " is lost; the app signed up as "
                  << Global::__userInfo->_user.toStdString() << std::endl;
        return 1;
    }
    int missing = 0;
    for (const QString& entry : arguments.mid(4)) {
        const int course = entry.section(' ', 0, 0).toInt();
        const QString hz = entry.section(' ', 1);
        const auto rows = RecordInfo::getInstance().getCardStudyAllInfo(course);
        if (std::ranges::none_of(rows, [&](const StudyRow& row) { return row.hz == hz; })) {
            std::cout << "the card " << hz.toStdString() << " of course " << course << " is lost" << std::endl;
            ++missing;
        }
    }
    return missing == 0 ? 0 : 1;
}

/// Runs this program as a child and, unless `killAfter` is empty, kills it then. Returns its exit code, or -1.
/// A killed child cannot remove its temporary folders, so it makes them in one of the parent's, which goes.
int runChild(const QStringList& arguments, std::optional<int> killAfter, QStringList& said)
{
    const QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", scratch.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        while (child.canReadLine())
            said << QString::fromUtf8(child.readLine()).trimmed();
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer killer;
    killer.setSingleShot(true);
    QObject::connect(&killer, &QTimer::timeout, [&] { child.kill(); });
    child.start(QCoreApplication::applicationFilePath(), arguments);
    killer.start(killAfter.value_or(CHECK_PATIENCE));
    loop.exec();
    while (child.canReadLine())
        said << QString::fromUtf8(child.readLine()).trimmed();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

int parent(int rounds, unsigned seed)
{
    // A rig of its own gives the server its clock and event loop.
    Rig rig;
    LocalServer server;
    const QTemporaryDir home;
    std::mt19937 random(seed);
    QString user;
    QStringList studied;
    int passed = 0;
    int failed = 0;
    for (int round = 1; round <= rounds; ++round) {
        server.heal();
        const int killAfter = std::uniform_int_distribution<int>(SHORTEST_WORK, LONGEST_WORK)(random);
        QStringList said;
        runChild({"--work", home.path(), server.webRoot(), server.matchPorts()}, killAfter, said);
        for (const QString& line : said) {
            if (line.startsWith("account ") && user.isEmpty())
                user = line.section(' ', 1);
            else if (line.startsWith("studied ") && !studied.contains(line.mid(8)))
                studied << line.mid(8);
        }
        const QString reached = said.isEmpty() ? "nothing" : said.last();

        server.setFault("GetCardStudyRec", LocalServer::Fault::Error);
        QStringList report;
        const int code =
            runChild(QStringList{"--check", home.path(), server.webRoot(), server.matchPorts(), user} + studied,
                     std::nullopt, report);
        std::cout << "round " << round << ": killed after " << killAfter << " ms, at \"" << reached.toStdString()
                  << "\"; " << studied.size() << " cards recorded so far; ";
        if (code == 0) {
            ++passed;
            std::cout << "all kept" << std::endl;
        } else {
            ++failed;
            std::cout << "FAILED: " << report.join("; ").toStdString() << std::endl;
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const TestProcess process(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 4 && arguments[1] == "--work")
        return work(arguments.mid(2));
    if (arguments.size() > 5 && arguments[1] == "--check")
        return check(arguments.mid(2));
    const qsizetype rounds = arguments.indexOf("--rounds");
    const qsizetype seed = arguments.indexOf("--seed");
    return parent(rounds > 0 ? arguments.value(rounds + 1).toInt() : 12,
                  seed > 0 ? arguments.value(seed + 1).toUInt() : 1);
}
