/*
 * Checks the stores that keep courses, study records, usage counts and learning paths on disk,
 * along with the paths of their files. The fixture sets a known date and logs in account 7; tests
 * then move the clock, change the account or switch the course and look at what each store still
 * finds. The stores are shared instances, so a test that needs a fresh view releases them first.
 */
#include "model/LujingModel.h"
#include "platform/core/Files.h"
#include "support/Rig.h"
#include "ui/Global.h"
#include "utils/storage/AppFile.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"
#include "utils/store/DataUtil.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

struct Stores : testing::Test {
    Stores()
    {
        Global::start({});
        logIn(7);
    }

    static void logIn(int id)
    {
        Global::__userInfo = make<UserInfo>();
        Global::__userInfo->load({{"id", id}, {"curday", "2026-03-10"}});
        // The record is a shared instance. Releasing it makes the next use open the record of the
        // account set just above, where it could otherwise go on with the former one.
        record().release();
    }

    // Moves the clock alone; the day held in the user info stays as it was until a test sets it.
    void passDays(int days) { rig.clock().setNow(rig.clock().now().addDays(days)); }

    static RecordInfo& record() { return RecordInfo::getInstance(); }
    static AppRuningInfo& usage() { return AppRuningInfo::getRuningInfo(); }

    // In a zone an hour or more ahead of UTC this moment still belongs to 9 March in UTC, so a
    // store that took the UTC date would be a day behind.
    Rig rig{Rig::Options{.now = {QDate(2026, 3, 10), QTime(0, 30)}}};
};

} // namespace

TEST_F(Stores, ACourseDatabaseIsNeverCreatedAndRubbishFindsNothing)
{
    DataUtil course;
    EXPECT_FALSE(course.load(5));
    // SQLite creates a missing file when it opens one for writing, so a failed load must also be
    // checked for leaving an empty database behind.
    EXPECT_FALSE(files::exists(AppFile::getCardDBPath(5)));
    files::write(AppFile::getCardDBPath(5), QByteArray(4096, 'x'));
    EXPECT_FALSE(course.load(5));
    EXPECT_EQ(course.getCardTotal(), 0);

    SqliteUtil hostile;
    hostile.open(AppFile::getCardDBPath(6), SqliteUtil::Mode::ReadWrite);
    // A view takes the place of the card table and yields rows without end. Reading it has to give
    // up and return nothing instead of hanging or filling the memory.
    hostile.execute(
        "create view card as with recursive n(id) as (select 1 union all select id + 1 from n) select id from n");
    hostile.release();
    EXPECT_TRUE(course.load(6));
    EXPECT_THAT(course.getCardInfoAll(), IsEmpty());
}

TEST_F(Stores, EachCourseAndEachAccountHasItsOwnStudyRecord)
{
    EXPECT_TRUE(record().addCourse({.memid = 0, .type = 3}, true));
    EXPECT_TRUE(record().addCourse({.memid = 4, .type = 0}, false));
    EXPECT_FALSE(record().addCourse({.memid = 5, .type = 0}, false)) << "one course of each type";
    // Course 4 is already there, so the answer is false, yet its title is updated. The quote in
    // the title must arrive as text and not end the SQL statement. The current course stays 0.
    EXPECT_FALSE(record().addCourse({.memid = 4, .title = "'); drop table message; --", .type = 0}, true));
    EXPECT_EQ(record().getCourseListByType(0)->title, "'); drop table message; --");
    EXPECT_EQ(record().getCurCourseId(), 0);

    record().addCardStudyInfo(5, "大小");
    record().addCardStudyInfo(2, "山谷");
    passDays(1);
    record().addCardStudyInfo(2, "山谷");
    // Card 2 was studied on both days but has one row for today, and its date is written without a
    // leading zero in the month.
    EXPECT_THAT(record().getDayCardStudyInfo(), ElementsAre(Field(&StudyRow::time, "2026-3-11")));
    EXPECT_EQ(record().getStudyedHzAll(), "龙舟山谷虎王推开杏子老鼠大小");

    record().switchCourse(4);
    EXPECT_FALSE(record().cardIsStudyed(5));
    record().switchCourse(0);
    EXPECT_TRUE(record().cardIsStudyed(5));
    logIn(8);
    EXPECT_FALSE(record().cardIsStudyed(5));
}

TEST_F(Stores, WinsAreCountedFromOneForEachKindAndDay)
{
    EXPECT_EQ(record().setSuccess(0), 1);
    record().setFaile(0);
    EXPECT_EQ(record().setSuccess(0), 2);
    EXPECT_EQ(record().getBiyibiRecord(0)->_faileCount, 1);
    EXPECT_FALSE(record().getBiyibiRecord(1));
    // Wins are counted by the day in the user info, so changing it is enough to begin again at 1,
    // with the clock left alone.
    Global::__userInfo->_curday = "2026-03-11";
    EXPECT_EQ(record().setSuccess(0), 1);
}

TEST_F(Stores, ReturnVisitsFollowTheLocalDate)
{
    QStringList verdicts;
    // The openings fall on 10, 11, 12, 13, 15 and 18 March. The third day in a row gives "three"
    // and the fourth no longer does; one missed day gives nothing, two missed days give "back".
    for (const int gap : {0, 1, 1, 1, 2, 3}) {
        passDays(gap);
        AppRuningInfo::countOpening(AppRuningInfo::START_COUNT);
        verdicts << (usage().isLoginThree() ? "three" : usage().isNotLoginTwo() ? "back" : "-");
    }
    EXPECT_THAT(verdicts, ElementsAre("-", "-", "three", "-", "-", "back"));
}

TEST_F(Stores, TheUsageLogHoldsEarlierDaysAndSurvivesAClearedCache)
{
    AppRuningInfo::countOpening(AppRuningInfo::LYL_COUNT);
    rig.wait(3s);
    AppRuningInfo::countSeconds(AppRuningInfo::LYL_TIME);
    // The text leaves out the current day, so it stays empty until the date has changed.
    EXPECT_EQ(usage().toString(), "");
    passDays(1);
    usage().setInfo(AppRuningInfo::START_COUNT, 1);
    const QJsonArray days = QJsonDocument::fromJson(QByteArray::fromBase64(usage().toString().toLatin1())).array();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0]["lyl_t"], 3);
    EXPECT_EQ(days[0]["cal_c"], 0);
    usage().delInfoAll();
    EXPECT_EQ(usage().getInfoAll(false).size(), 1);

    EXPECT_TRUE(AppFile::clrCacheFile());
    usage().setInfo(AppRuningInfo::START_COUNT, 2);
    // After the release the count has to be read back from storage, so a write that was lost with
    // the cleared cache would show.
    usage().release();
    EXPECT_EQ(usage().getInfoByKey(AppRuningInfo::START_COUNT), 2);
}

TEST_F(Stores, AForeignNameCannotLeaveItsFolder)
{
    for (const QString name : {"..", "../../x", "/etc/passwd", "a\\..\\b", ""}) {
        for (const QString& path :
             {AppFile::getEncFile(name), AppFile::getCalendarFile(name), AppFile::getSwfFile("http://a/" + name)}) {
            // Cleaning the path resolves any ".." in it, so a name that climbs out would no longer
            // match. The pattern wants exactly one further part below the folder, and an empty
            // name must yield one too.
            const QString below = QDir(AppFile::getAppRoot()).relativeFilePath(QDir::cleanPath(path));
            EXPECT_THAT(below.toStdString(), testing::MatchesRegex("(enc|calendar|swf)/[^/\\]+"));
        }
    }
}

TEST_F(Stores, LearningPathsComeOnlyFromAFileThatWasThereAtTheStart)
{
    // Built while the file does not exist yet, and it must go on finding nothing once the file is
    // there.
    const LujingModel early;
    SqliteUtil file;
    file.open(AppFile::getAppRoot() + '/' + LujingModel::DB_PATH, SqliteUtil::Mode::ReadWrite);
    file.execute("create table hzlujing (hz text, ljbuf text)");
    file.execute("insert into hzlujing values ('山', '0,400,900'), ('谷', ?)", {QString(5000, '1')});
    file.release();

    EXPECT_EQ(early.getHzLujing("山"), "");
    const LujingModel later;
    EXPECT_EQ(later.getHzLujing("山"), "0,400,900");
    EXPECT_EQ(later.getHzLujing("水"), "");
    EXPECT_EQ(later.getHzLujing("谷"), "") << "no list of thousands of segments";
}

TEST_F(Stores, PacingOpensOnlyTheFirstCardsOfTheCourse)
{
    CardInfo::load();
    ASSERT_GE(CardInfo::total(), 20);
    for (const int id : {1, 2, 5, 12})
        record().addCardStudyInfo(id, "");
    Global::__userInfo->load({{"lockidstr", "6|3|3|9"}}); // The starter course is of type 3.
    // The last of the four counts applies, so cards 1 to 9 are open. Of these 1, 2 and 5 are
    // studied, which leaves 6; card 12 lies beyond the limit and must not be subtracted.
    EXPECT_EQ(CardInfo::getNewCards(), 6);
    Global::__userInfo->load({{"lockmode", UserInfo::FREE_MODE}});
    // Free mode lifts the limit, so card 12 now counts as well and all four studied cards come off
    // the total.
    EXPECT_EQ(CardInfo::getNewCards(), CardInfo::total() - 4);
    CardInfo::unload();
}
