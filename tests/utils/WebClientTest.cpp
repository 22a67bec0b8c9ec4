/*
 * Runs requests, downloads, log-ins and updates against a local server whose answers and faults
 * can be set from the test. A test brings the app to a screen, sets an answer or a fault, acts,
 * lets the rig settle and then looks at reports, toasts, records and files. Toasts and requests
 * are taken off their lists as they are read, so the moment of taking decides which step an entry
 * belongs to. The account tests install a course first, because card lookups and pacing work on
 * its loaded data.
 */
#include "com/velmo/devinfo/devinfo.h"
#include "common/Tool.h"
#include "platform/core/Files.h"
#include "server/Server.h"
#include "support/AppRig.h"
#include "ui/dialog/AlertDlg.h"
#include "ui/dialog/ProgressDlg.h"
#include "ui/dialog/RepeatTimeDlg.h"
#include "utils/download/CourseUnPackUtil.h"
#include "utils/download/DLFile.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <QTemporaryDir>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes(); // The compiler ships no header with it.
#else
#include <malloc.h>
#endif

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Fault = LocalServer::Fault;

namespace {

/// Takes up the first catalogue course as the card grid does.
void installFirstCourse(AppRig& app)
{
    const int id = RecordInfo::getInstance().getCourseListByType(0).value().id;
    // The switch comes before the download, so that loadDatas later works on this course as the
    // current one.
    RecordInfo::getInstance().switchCourse(id);
    bool isLoaded = false;
    // Runs when the download is complete and starts the second asynchronous step. The flag lives
    // on this function's stack, so the function has to wait for it before returning.
    const auto load = [&] { Global::__userInfo->loadDatas(app.owner().owned([&] { isLoaded = true; }), {}); };
    ASSERT_TRUE(CourseUnPackUtil::downloadCourse(id, {.downloadCompleteListener = app.owner().owned(load)}));
    app.waitUntil([&] { return isLoaded; });
}

/// The bytes that the heap has handed out and not taken back.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    // glibc serves large requests by mmap and counts them apart from the arenas. Without hblkhd a
    // big buffer would go unnoticed.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>(heap.uordblks) + static_cast<qint64>(heap.hblkhd);
#endif
}

} // namespace

TEST(PostPHP, TakesOnlyAnswersOfTheExactForm)
{
    AppRig app;
    app.launchToStartScreen();
    QStringList outcomes;
    const auto ask = [&] {
        const auto note = [&](const char* which) {
            return app.owner().owned([&, which](const PostPHP& r) {
                outcomes << QString("%1 %2 %3").arg(which).arg(r._status).arg(r._retflg);
            });
        };
        make<PostPHP>(note("ok"), note("error"))->GetMemberInfo();
        app.settle();
        // Empties the list for the next call. Joining all entries makes a second report for one
        // request visible, as the text would then hold a comma.
        return std::exchange(outcomes, {}).join(',');
    };
    // An answer has to begin with two spaces and end with the closing brace, so even a final line
    // break makes it an error. Within a well-formed answer RES_NUMS may be a number or a number in
    // quotes; a list or a missing value gives -1, still with status 2.
    for (const auto& [body, outcome] : {std::pair(R"(  {"RES_NUMS":0})", "ok 2 0"),
                                        {R"(  {"RES_NUMS":"-3"})", "ok 2 -3"},
                                        {R"(  {"RES_NUMS":[0]})", "ok 2 -1"},
                                        {"  {}", "ok 2 -1"},
                                        {R"({"RES_NUMS":0})", "error 3 -1"},
                                        {"  {}\n", "error 3 -1"},
                                        {"  {no}", "error 3 -1"},
                                        {"", "error 3 -1"}}) {
        app.server.setBody("GetMemberInfo", body);
        EXPECT_EQ(ask(), outcome) << body;
    }

    app.server.setFault("GetMemberInfo", Fault::Stall);
    // The return value is dropped because nothing has been reported yet; the outcome arrives in
    // the list during the waits below.
    ask();
    app.wait(14900ms);
    EXPECT_THAT(outcomes, IsEmpty());
    // The request gives up at some point within this minute, and it may report that only once.
    app.wait(1min);
    EXPECT_THAT(outcomes, ElementsAre("error 3 -1"));
}

TEST(DLFile, WritesOnlyWholeFilesAndReportsOnce)
{
    AppRig app;
    app.launchToStartScreen();
    const QString url = Global::PRIVACY_URL;
    const QString folder = app.home() + "/new folder";
    std::vector<DLFile::Status> reports;
    DLFile download(app.owner().owned([&](DLFile::Status status) { reports.push_back(status); }));
    const auto fetch = [&](const QString& from, const QString& to) {
        download.load(from, to);
        // load must not report from inside the call, since a caller might not be ready for it yet.
        // The check also catches a late report left over from the fetch before.
        EXPECT_THAT(reports, IsEmpty());
        app.settle();
        // Unloading has to bear being repeated. After a finished download neither call may add a
        // report; with a hanging one the first reports CANCELLED and the second stays silent.
        download.unload();
        download.unload();
        return std::exchange(reports, {});
    };

    for (const Fault fault : {Fault::Error, Fault::Cut, Fault::Drop}) {
        app.server.setFault("privacy", fault);
        EXPECT_THAT(fetch(url, folder + "/file"), ElementsAre(DLFile::FAIL));
    }
    app.server.setFault("privacy", Fault::Hang);
    EXPECT_THAT(fetch(url, folder + "/file"), ElementsAre(DLFile::CANCELLED));
    // Gives a late report of the cancelled download time to arrive, where the next fetch would
    // find it.
    app.settle();
    app.server.heal();
    // The file named here exists, so the failure comes from the kind of address and not from a
    // missing source.
    EXPECT_THAT(fetch("file://" + tools::outputPath(Deployment::FILE), folder + "/file"), ElementsAre(DLFile::FAIL));
    // None of the failures may leave a file behind under any name, not even the part received
    // before the connection was cut.
    EXPECT_THAT(tools::findFiles(folder, "*"), IsEmpty());

    EXPECT_THAT(fetch(url, folder + "/file"), ElementsAre(DLFile::SUCCESS));
    EXPECT_EQ(files::read(folder + "/file"), files::read(tools::outputPath("www/app/drov/privacy.html")));
    EXPECT_THAT(fetch(url, folder + "/file/below a file"), ElementsAre(DLFile::FAIL));

    // The device now reports 1 × 9 as its free space, which is too little for the page. The
    // download has to fail and tell the user why.
    devinfo::getInstance().setContext(
        [](const QString&, const QString&) { return R"({"sd_blockSize":1,"sd_availCount":9})"; });
    EXPECT_THAT(fetch(url, folder + "/other"), ElementsAre(DLFile::FAIL));
    EXPECT_THAT(app.takeToasts(), ElementsAre(DLFile::STR_NO_SPACE));
}

TEST(Account, ACardStudiedOnOneDeviceComesBackOnAnother)
{
    AppRig app;
    app.launchToMainMenu();
    EXPECT_THAT(RecordInfo::getInstance().getCourseList(), testing::SizeIs(4));
    EXPECT_GT(RecordInfo::getInstance().getMessageNewTotal(), 0);
    installFirstCourse(app);
    const CardRow card = CardInfo::info(55).value();
    // Starting again here makes the study report below depend on a log-in that the server kept.
    app.server.start(); // The log-in outlives a restart.
    CardInfo::markStudied(card);
    app.settle();

    // Both values are copied now because the launch on another device starts without them.
    const QString user = Global::__userInfo->_user;
    const QString password = Global::__userInfo->_passwd;
    app.launchOnAnotherDevice();
    // Stored before the launch, so that the app logs in to the same account instead of a new one.
    // The study record can then only have come from the server.
    Global::setValue("user", user);
    Global::setValue("passwd", password);
    app.launchToMainMenu();
    installFirstCourse(app);
    EXPECT_THAT(RecordInfo::getInstance().getCardStudyAllInfo(), ElementsAre(Field(&StudyRow::hz, card.hz)));
}

TEST(Account, AStudyRecordGoesToTheCourseThatItWasAskedFor)
{
    AppRig app;
    app.launchToMainMenu();
    installFirstCourse(app);
    RecordInfo& record = RecordInfo::getInstance();
    const int course = record.getCurCourseId();
    // Looked up now, because the cards are unloaded before the answer is used.
    const QString characters = CardInfo::info(60)->hz;

    // Only 60 names a card. The empty item, the letter and the negative number must be skipped
    // without spoiling it.
    app.server.setAnswer("GetCardStudyRec", {{"RES_NUMS", 0}, {"cardstr", "60,,x,-4"}});
    Global::__userInfo->initStudyRecord();
    // The answer is still on its way when the course changes and the cards are unloaded. It must
    // nevertheless be filed under the course it was asked for, complete with that card's
    // characters.
    record.switchCourse(CourseRow::STARTER_ID);
    CardInfo::unload();
    app.settle();
    EXPECT_THAT(record.getCardStudyAllInfo(), IsEmpty());
    EXPECT_THAT(record.getCardStudyAllInfo(course), ElementsAre(Field(&StudyRow::hz, characters)));
}

TEST(Account, PacingOpensThreeCardsOnceADayUpToTheLast)
{
    AppRig app;
    app.launchToMainMenu();
    installFirstCourse(app);
    struct Case {
        QJsonObject answer;
        const char* counts;
    };
    // The installed course is of type 0, so the first count moves: 9 + 3 = 12 on a new day, while
    // 59 + 3 = 62 is cut to 60, the last card. Lock mode 1 opens nothing further. A lone lockid is
    // spread over the first two counts, 70 as 58 + 12 and 9 as 6 + 3.
    for (const Case& c : std::vector<Case>{{{{"lockidstr", "9|3|3|3"}, {"newday1", 1}}, "12|3|3|3"},
                                           {{{"lockidstr", "9|3|3|3"}, {"newday1", 1}, {"lockmode", "1"}}, "9|3|3|3"},
                                           {{{"lockidstr", "59|3|3|3"}, {"newday1", 1}}, "60|3|3|3"},
                                           {{{"lockid", 70}}, "58|12|3|3"},
                                           {{{"lockid", 9}}, "6|3|3|3"}}) {
        UserInfo& user = *Global::__userInfo;
        user.load(c.answer);
        // Clears earlier requests, so that the count below covers just the two loads.
        app.takeRequests();
        user.loadDatas({}, {});
        // A second load on the same day must not open three more cards: 9 becomes 12 and not 15.
        user.loadDatas({}, {});
        EXPECT_EQ(user._lockIdInfo.toString(), c.counts);
        // The counts go to the server once if they differ from what its answer held, and not at
        // all if they are the same, as in the second case.
        EXPECT_EQ(app.takeRequests().count("SyncSql"),
                  LockIdInfo(c.answer["lockidstr"].toString()).toString() == c.counts ? 0 : 1);
    }
}

TEST(Update, OffersOnlyNewerVersionsAndFetchesOnlyFromTrustedPlaces)
{
    AppRig app(AppRig::Options{.system = "android"});
    const auto launchWith = [&](const QString& version, const QString& url) {
        // The list names its item by PHONE_PLATFORM, so a first launch goes before it is written.
        // The second launch is the one that reads the list.
        app.launch();
        const QString item = R"(<list><item id="%1"><version>%2</version><url>%3</url><info>新</info></item></list>)";
        app.server.setBody("update.xml", item.arg(Global::PHONE_PLATFORM, version, url).toUtf8());
        app.launch();
        app.takeToasts();
        return app.isOpen<AlertDlg>();
    };
    const QString package = app.server.webRoot() + "/app/drov/privacy.html";
    EXPECT_FALSE(launchWith("1.0", package));

    ASSERT_TRUE(launchWith("1.10.0", "http://elsewhere.invalid/drov.apk"));
    app.tap("yes");
    EXPECT_THAT(app.takeToasts(), ElementsAre("下载APK失败！"));
    // The failure alone would not show whether the other host was contacted, so the journal must
    // hold no request to it either.
    EXPECT_THAT(app.journal().entries("get").filter("elsewhere"), IsEmpty());

    ASSERT_TRUE(launchWith("1.10.0", package));
    // Keeps the download under way, so that the tap on "ok" meets a running transfer. Cancelling
    // has to close the dialog, drop the request and show no error.
    app.server.setFault("privacy", Fault::Hang);
    app.tap("yes");
    app.tap("ok");
    EXPECT_FALSE(app.isOpen<ProgressDlg>());
    EXPECT_EQ(Http::get().pending(), 0);
    EXPECT_THAT(app.takeToasts(), IsEmpty());

    app.server.heal();
    ASSERT_TRUE(launchWith("1.10.0", package));
    app.tap("yes");
    EXPECT_THAT(app.journal().entries("open"), Contains(AppFile::getApkPath()));
    EXPECT_FALSE(launchWith("0.9", package));
    // A launch that offers no newer version removes the package fetched earlier.
    EXPECT_FALSE(files::exists(AppFile::getApkPath()));
}

TEST(Update, AListThatComesBeforeTheChannelFileIsReadIsLookedUpByTheChannel)
{
    AppRig app(AppRig::Options{.system = "android"});
    app.launch();
    const QString list = R"(<list><item id="%1"><version>9.0</version><url>%2</url><info>新</info></item></list>)";
    app.server.setBody("update.xml", list.arg(Global::PHONE_PLATFORM, Global::PRIVACY_URL).toUtf8());
    // If the item were looked up under the wrong id, no update would be found and the downloaded
    // package would be deleted, so both the dialog and this file are checked.
    ASSERT_TRUE(files::write(AppFile::getApkPath(), "downloaded before"));

    app.launchAnsweringFirst();
    EXPECT_TRUE(app.isOpen<AlertDlg>());
    EXPECT_TRUE(files::exists(AppFile::getApkPath()));
}

TEST(DLFile, AHundredMegabytesGoToDiskWithoutPassingThroughMemory)
{
    constexpr qint64 SIZE = qint64{100} << 20;
    Rig rig;
    const QTemporaryDir folder;
    QFile large(folder.filePath("www/large.bin"));
    // Resizing sets the length without writing the content, so the test itself never holds the
    // file in memory.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("www")) && large.open(QIODevice::WriteOnly) && large.resize(SIZE));
    large.close();
    server::Server server({.home = folder.filePath("home"),
                           .www = folder.filePath("www"),
                           .port = 0,
                           .matchPorts = {0, 0},
                           .passwordCost = server::secrets::Cost::Least});
    ASSERT_EQ(server.start(), "");

    // Both ends run in this process, so the figure holds for the server as well as for the app.
    const qint64 before = heapInUse();
    qint64 most = 0;
    std::optional<DLFile::Status> outcome;
    DLFile download(rig.owner().owned([&](DLFile::Status status) { outcome = status; }));
    // Samples the heap at each progress report and keeps the largest growth. A transfer collected
    // in memory would climb towards 100 MB, far above the 10 MB allowed below.
    download._progressFun = rig.owner().owned([&](qint64, qint64) { most = std::max(most, heapInUse() - before); });
    download.load(QString("http://127.0.0.1:%1/large.bin").arg(server.port()), folder.filePath("copy.bin"));
    rig.settle();

    EXPECT_EQ(outcome, DLFile::SUCCESS);
    EXPECT_EQ(QFileInfo(folder.filePath("copy.bin")).size(), SIZE);
    EXPECT_LT(most, 10 << 20);
}

TEST(DLFile, OffWifiSaysSoOnceARunAndDownloadsAnyway)
{
    AppRig app(AppRig::Options{.system = "android"});
    app.launchToStartScreen();
    devinfo::getInstance().setContext(
        [](const QString& name, const QString&) { return name == "getNetStatus" ? R"({"type":2})" : ""; });
    std::vector<DLFile::Status> reports;
    // Each pass uses a new DLFile, so the note that the hint has been shown must outlive the
    // single download.
    for (const QString file : {"a", "b"}) {
        DLFile download(app.owner().owned([&](DLFile::Status status) { reports.push_back(status); }));
        download.load(Global::PRIVACY_URL, app.home() + '/' + file);
        app.settle();
    }
    EXPECT_THAT(reports, ElementsAre(DLFile::SUCCESS, DLFile::SUCCESS));
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_NO_WIFI));
}

TEST(PostPHP, WithoutADeviceIdTheRepeatLoginPollSendsNothing)
{
    AppRig app(AppRig::Options{.system = "ios"});
    app.launchToMainMenu();
    // One second more than a minute leaves time for a poll that runs each minute to come round.
    app.wait(61s);
    EXPECT_THAT(app.server.received("GetRepeatLogin"), IsEmpty());
    EXPECT_FALSE(app.isOpen<RepeatTimeDlg>());
}
