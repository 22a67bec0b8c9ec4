/*
 * Feeds damaged course packages and damaged installed files to the real download path and checks
 * that the app notices and recovers. The helpers take a good package apart, spoil one piece and
 * put it together again, so that most cases differ from a working course in a single point. The
 * first test damages what the server sends, the second what already lies on disk. Both reuse one
 * app and one course, so each round also depends on the one before having left things in order.
 */
#include "app/study/StudyScene.h"
#include "common/Tool.h"
#include "lessons/Packs.h"
#include "platform/core/Files.h"
#include "support/AppRig.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/download/CourseUnPackUtil.h"
#include "utils/pack/CoursePackage.h"
#include "utils/pack/PackFormat.h"
#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"
#include "utils/store/SqliteUtil.h"

#include <QTemporaryDir>
#include <QtEndian>

using namespace testing;

namespace {

constexpr const char* DAMAGED = "解压失败，课程数据已损坏！";
constexpr const char* UNPACKED = "解压课程数据成功";

/// The three files of a course, as they lie in its package.
struct Parts {
    QByteArray database;
    QByteArray cards;
    QByteArray icons;
};

int firstCourse()
{
    return RecordInfo::getInstance().getCourseListByType(0).value().id;
}

QString packageName(int course)
{
    return "card_" + QString::number(course) + ".bin";
}

Parts partsOf(const QByteArray& package)
{
    // Little-endian 32-bit offsets start at byte 2, so they lie at bytes 2, 6, 10 and 14. Each
    // part ends where the next begins, which is why three parts need a fourth offset for the end
    // of the last.
    const auto offset = [&](int index) { return qFromLittleEndian<quint32>(package.constData() + 2 + 4 * index); };
    const auto part = [&](int index) { return package.mid(offset(index), offset(index + 1) - offset(index)); };
    return {part(0), part(1), part(2)};
}

QByteArray withoutTable(const QByteArray& database, const QString& table)
{
    // SQLite works on a file here, so the bytes make a detour through a folder that disappears
    // when the function returns.
    const QTemporaryDir scratch;
    const QString path = scratch.filePath("zi.db");
    files::write(path, database);
    SqliteUtil writer;
    writer.open(path, SqliteUtil::Mode::ReadWrite);
    writer.execute("drop table " + table);
    // The database has to be closed before its file is read back, so that the bytes returned are
    // those without the table.
    writer.release();
    return files::read(path).value_or(QByteArray());
}

/// The same pack without its last card.
QByteArray withoutLastCard(const QByteArray& pack, int items)
{
    QList<QByteArrayList> cards;
    // The number of cards is a 16-bit value at byte 4. Comparing card + 1 leaves out the last one:
    // of 5 cards, 0 to 3 are copied, and a pack of 1 or 0 gives an empty list.
    for (int card = 0; card + 1 < qFromLittleEndian<quint16>(pack.constData() + 4); ++card) {
        cards << QByteArrayList();
        for (int item = 0; item < items; ++item)
            cards.back() << pack::cardItem(pack, card, item);
    }
    return tools::packs::cardPack(cards);
}

/// Downloads the course as the card grid does, and says how it ended.
QString download(AppRig& app, int course)
{
    // Stays as it is until one of the listeners is called, which is also how the wait below knows
    // that the download is over.
    QString outcome = "nothing";
    CourseUnPackUtil::downloadCourse(course,
                                     {.downloadCompleteListener = app.owner().owned([&] { outcome = "complete"; }),
                                      .downloadErrorListener = app.owner().owned([&] { outcome = "error"; })});
    app.waitUntil([&] { return outcome != "nothing"; });
    return outcome;
}

/// Opens the card grid from the learn menu and waits until it, or what it ended in, has the keys.
void openGrid(AppRig& app)
{
    app.openMenu(MenuCarousel::Item::Learn, "btn1");
    app.waitUntil([&] { return !app.isOpen<WaitingDlg>(); }, 2min);
    // A guide or a message may open only after the waiting dialog has gone, so the loop below must
    // not look too early.
    app.wait(1s);
    // One dialog may follow another, so each is closed in turn, with a pause that lets it go
    // before the next look.
    while (BaseScene::getScene<GuideMcDlg>() || BaseScene::getScene<CommTsDlg>()) {
        app.press(Qt::Key_Escape);
        app.wait(500ms);
    }
}

} // namespace

TEST(CourseDownload, APackageWhosePartsAreNotWhatTheySeemIsDamagedAndLeavesTheCourseMissing)
{
    AppRig app;
    app.launchToMainMenu();
    const int course = firstCourse();
    const QString served = packageName(course);
    const Parts good = partsOf(tools::readFile(tools::outputPath("www/app/drov/upload/course/" + served)));
    const QByteArray garbage(4096, 'x');
    const struct {
        const char* damage;
        // Starts with everything wrong and then spoils one part at a time, by replacing, emptying
        // or cutting it. The last row's data pack is sound by itself, so the fault shows only when
        // it is held against the other parts.
        Parts parts;
    } damages[] = {
        {"empty parts", {}},
        {"garbage parts", {garbage, garbage, garbage}},
        {"a database that is none", {garbage, good.cards, good.icons}},
        {"an empty database", {{}, good.cards, good.icons}},
        {"a database without its cards", {withoutTable(good.database, "card"), good.cards, good.icons}},
        {"a database without its course record", {withoutTable(good.database, "packinfo"), good.cards, good.icons}},
        {"a truncated data pack", {good.database, good.cards.left(good.cards.size() / 2), good.icons}},
        {"a truncated image pack", {good.database, good.cards, good.icons.left(good.icons.size() - 1)}},
        {"an empty image pack", {good.database, good.cards, {}}},
        {"a data pack with a card too few", {good.database, withoutLastCard(good.cards, 8), good.icons}},
    };
    // If the course were already there, the checks in the loop would say nothing about the
    // download.
    ASSERT_FALSE(AppFile::isExistCourse(course));

    for (const auto& [damage, parts] : damages) {
        SCOPED_TRACE(damage);
        app.server.setBody(served, tools::packs::coursePackage(parts.database, parts.cards, parts.icons));
        EXPECT_EQ(download(app, course), "error");
        EXPECT_THAT(app.takeToasts(), ElementsAre(DAMAGED));
        EXPECT_FALSE(AppFile::isExistCourse(course));
        // The whole folder has to be gone, not just the course reported as missing, so that no
        // half-unpacked files remain.
        EXPECT_FALSE(QDir(AppFile::getCourseFolder(course)).exists());
    }

    // The server gives out the proper package again. After ten failed attempts at the same course,
    // this one must still succeed.
    app.server.heal();
    EXPECT_EQ(download(app, course), "complete");
    EXPECT_THAT(app.takeToasts(), ElementsAre(UNPACKED));
    EXPECT_TRUE(AppFile::isExistCourse(course));
}

TEST(CourseDownload, ACourseWhoseFilesCannotBeReadIsFetchedAgainAndStudied)
{
    const struct {
        const char* damage;
        const char* file;
        // Gets the bytes of the installed file and returns those to write in their place. The
        // garbage pack keeps its length, so the size of the file does not give it away.
        std::function<QByteArray(const QByteArray&)> change;
    } damages[] = {
        {"an empty database", coursePackage::FILES[0], [](const QByteArray&) { return QByteArray(); }},
        {"a data pack of garbage", coursePackage::FILES[1],
         [](const QByteArray& bytes) { return QByteArray(bytes.size(), 'x'); }},
        {"a cut image pack", coursePackage::FILES[2], [](const QByteArray& bytes) { return bytes.left(100); }},
    };
    AppRig app;
    app.launchToMainMenu();
    // The first visit downloads the course, which gives the loop real files to damage.
    openGrid(app);
    ASSERT_TRUE(app.isOpen<StudyScene>());
    const int course = RecordInfo::getInstance().getCurCourseId();
    const QString file = AppFile::getCourseFolder(course) + '/';

    for (const auto& [damage, name, change] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(files::write(file + name, change(files::read(file + name).value())));
        // Drops the downloads recorded so far, so that the count below covers this round alone.
        app.journal().take("get");
        app.launchToMainMenu();
        openGrid(app);
        // Exactly one: none would mean that the damage went unnoticed, and more would mean that
        // the fresh copy was not accepted at once.
        EXPECT_THAT(app.journal().take("get").filter(packageName(course)), SizeIs(1));
        EXPECT_TRUE(app.isOpen<StudyScene>());
        EXPECT_TRUE(app.shows("card_1_1"));
        EXPECT_TRUE(AppFile::isExistCourse(course));
    }
}
