/*
 * Stores one account's messages, courses, catalogue, studied cards, match results and calendar in
 * a single SQLite file. getInstance() chooses the file from the logged-in user only while the
 * store is closed, so a change of account takes effect after release(). The fixed tables are
 * created on opening, while each course's table of studied cards is created when it is first used.
 * Duplicates are settled by the primary keys: depending on the table, a repeated row is ignored,
 * replaced or added up.
 */
#include "utils/store/RecordInfo.h"

#include "platform/core/Clock.h"
#include "platform/core/PerRun.h"
#include "platform/device/Device.h"
#include "ui/Global.h"
#include "utils/web/UserInfo.h"

namespace {

using Row = SqliteUtil::Row;

constexpr const char* STARTER_CHARACTERS = "龙舟山谷虎王推开杏子老鼠";
/// The catalogue lists things of this type that are no courses.
constexpr int NOT_A_COURSE = 4;

MessageRow toMessage(const Row& row)
{
    // Filled by position, as in the converters below, so the order must follow the struct's
    // fields.
    return {row["nid"].toInt(),     row["title"].toString(), row["url"].toString(),
            row["time"].toString(), row["toplevel"].toInt(), row["read_flg"].toInt() > 0};
}

CourseRow toCourse(const Row& row)
{
    return {row["id"].toInt(),   row["title"].toString(), row["title2"].toString(), row["hzcnt"].toInt(),
            row["type"].toInt(), row["level"].toInt(),    row["d_url"].toString(),  row["is_studying"].toInt() > 0};
}

CatalogueRow toCatalogue(const Row& row)
{
    return {row["memid"].toInt(), row["title"].toString(), row["title2"].toString(), row["hzcnt"].toInt(),
            row["type"].toInt(),  row["d_url"].toString(), row["toplevel"].toInt()};
}

StudyRow toStudy(const Row& row)
{
    return {row["id"].toInt(), row["hz"].toString(), row["time"].toString()};
}

QString studyDate()
{
    // Days and months get no leading zero, so "3-10" sorts before "3-9" as text. The result is fit
    // for tests of equality, not for ordering or ranges.
    return Clock::get().today().toString("yyyy-M-d");
}

QString matchTable(int type)
{
    return type == 0 ? "biyibi_record1" : "biyibi_record2";
}

} // namespace

RecordInfo& RecordInfo::getInstance()
{
    auto& store = perRun<RecordInfo>();
    if (!store.isOpen()) {
        // User 7 gets user7.db; without a user, or with an id of 0, the shared user.db is opened.
        const int id = Global::__userInfo ? Global::__userInfo->_id : 0;
        const QString name = id > 0 ? QString("user%1.db").arg(id) : "user.db";
        if (store.open(Device::get().storageFolder() + '/' + name, Mode::ReadWrite))
            store.createTables();
    }
    return store;
}

void RecordInfo::createTables()
{
    const auto create = [this](const QString& table, const QString& columns) {
        execute(QString("create table if not exists %1 (%2)").arg(table, columns));
    };
    // One transaction covers all the tables, instead of a separate commit for each.
    begin();
    create("message", "nid INTEGER NOT NULL PRIMARY KEY, title TEXT(50), url TEXT(200), time TEXT(30), "
                      "toplevel INTEGER, read_flg INTEGER");
    create("user_course_info", "id INTEGER NOT NULL PRIMARY KEY, title TEXT(50), title2 TEXT(30), hzcnt INTEGER, "
                               "type INTEGER, level INTEGER, d_url TEXT(500), is_studying INTEGER");
    create("service_courses_v2", "memid INTEGER NOT NULL PRIMARY KEY, title TEXT(30), title2 TEXT(30), "
                                 "hzcnt INTEGER, type INTEGER, d_url TEXT(100), toplevel INTEGER");
    for (const int type : {0, 1})
        create(matchTable(type), "time TEXT(10) NOT NULL PRIMARY KEY, success_count INTEGER, faile_count INTEGER(30)");
    create("hz_calendar", "time TEXT(10) NOT NULL PRIMARY KEY, hz TEXT, img_url TEXT");
    commit();
}

bool RecordInfo::addMessage(const MessageRow& letter)
{
    // A known nid changes no row and keeps its read mark, so the result is false. A failed
    // statement gives an empty optional, which also compares as not greater than 0.
    return execute("insert or ignore into message values (?, ?, ?, ?, ?, 0)",
                   {letter.nid, letter.title, letter.url, letter.time, letter.toplevel}) > 0;
}

QList<MessageRow> RecordInfo::getMessageList() const
{
    return allOf(query("select * from message order by time desc, nid desc"), toMessage);
}

int RecordInfo::getMessageNewTotal() const
{
    return queryValue("select count(*) from message where read_flg = 0").toInt();
}

bool RecordInfo::isMessageReaded(int nid) const
{
    // An unknown message counts as unread, since a missing value converts to 0.
    return queryValue("select read_flg from message where nid = ?", {nid}).toInt() > 0;
}

void RecordInfo::setMessageReaded(int nid)
{
    execute("update message set read_flg = 1 where nid = ?", {nid});
}

std::optional<CourseRow> RecordInfo::getCurCourse() const
{
    // Should several courses be marked, the one with the lowest id is current.
    return firstOf(queryColumn("*", "user_course_info", "is_studying > 0 order by id"), toCourse);
}

int RecordInfo::getCurCourseId() const
{
    return getCurCourse().value_or(CourseRow()).id;
}

QList<CourseRow> RecordInfo::getCourseList() const
{
    return allOf(query("select * from user_course_info order by id"), toCourse);
}

std::optional<CourseRow> RecordInfo::getCourseListByType(int type) const
{
    return firstOf(queryColumn("*", "user_course_info", "type = ? order by id", {type}), toCourse);
}

int RecordInfo::getCurCourseMaxId() const
{
    // On an empty list max() yields NULL, which becomes 0.
    return queryValue("select max(type) from user_course_info").toInt();
}

bool RecordInfo::addCourse(const CatalogueRow& course, bool isStudy, int level)
{
    if (course.type == NOT_A_COURSE)
        return false;
    // Both statements share these values: the update refers to them by number and the insert takes
    // them in column order. Keep all three in step.
    const QVariantList values{course.memid, course.title, course.title2, course.hzcnt,
                              course.type,  level,        course.d_url};
    // The studying mark is left out on purpose of the columns set, so a refresh cannot change
    // which course is current.
    const auto refreshed = execute("update user_course_info set title = ?2, title2 = ?3, hzcnt = ?4, type = ?5, "
                                   "level = ?6, d_url = ?7 where id = ?1",
                                   values);
    // Nothing was refreshed if the id is new. It is then turned away when another course of its
    // type is listed, which keeps the list to one course per type.
    if (refreshed > 0 || getCourseListByType(course.type))
        return false;
    return execute("insert into user_course_info values (?, ?, ?, ?, ?, ?, ?, ?)", values + QVariantList{isStudy}) > 0;
}

bool RecordInfo::switchCourse(int id)
{
    // The comparison yields 1 for the chosen course and 0 for the others, so one statement both
    // sets and clears the marks. An id that is not on the list clears them all, and the result is
    // still true.
    return execute("update user_course_info set is_studying = (id = ?)", {id}).has_value();
}

void RecordInfo::updateCourseUrl(int id)
{
    // A course that the catalogue does not have keeps its old address.
    if (const auto offered = getServiceCourseById(id))
        execute("update user_course_info set d_url = ? where id = ?", {offered->d_url, id});
}

bool RecordInfo::addServiceCourse(const CatalogueRow& course)
{
    return execute("insert or replace into service_courses_v2 values (?, ?, ?, ?, ?, ?, ?)",
                   {course.memid, course.title, course.title2, course.hzcnt, course.type, course.d_url,
                    course.toplevel}) > 0;
}

QList<CatalogueRow> RecordInfo::getServiceCourse(int type) const
{
    return allOf(queryColumn("*", "service_courses_v2", "type = ? order by toplevel desc, memid", {type}), toCatalogue);
}

std::optional<CatalogueRow> RecordInfo::getServiceCourseById(int memid) const
{
    return firstOf(queryColumn("*", "service_courses_v2", "memid = ?", {memid}), toCatalogue);
}

QString RecordInfo::studyTable(std::optional<int> courseId)
{
    // A table name cannot be bound as a value, so it is built from a number: course 12 uses
    // rec_course12, and a negative id falls back to rec_course0.
    QString table = "rec_course" + QString::number(std::max(0, courseId ? *courseId : getCurCourseId()));
    // Runs before each use, so a course without any studied card reads as empty instead of
    // failing. This write is why the reading methods that call it are not const.
    execute("create table if not exists " + table + " (id INTEGER NOT NULL PRIMARY KEY, hz TEXT(50), time TEXT(30))");
    return table;
}

void RecordInfo::addCardStudyInfo(int id, const QString& hz, std::optional<int> courseId)
{
    // Studying a card again replaces its row, so the card moves to today and no longer belongs to
    // the earlier day.
    execute("insert or replace into " + studyTable(courseId) + " values (?, ?, ?)", {id, hz, studyDate()});
}

QList<StudyRow> RecordInfo::getCardStudyAllInfo(std::optional<int> courseId)
{
    return allOf(query("select * from " + studyTable(courseId) + " order by id"), toStudy);
}

QList<StudyRow> RecordInfo::getDayCardStudyInfo()
{
    // Relies on addCardStudyInfo() having written the date in the same format.
    return allOf(queryColumn("*", studyTable(), "time = ? order by id", {studyDate()}), toStudy);
}

bool RecordInfo::cardIsStudyed(int id)
{
    return !queryColumn("id", studyTable(), "id = ?", {id}).isEmpty();
}

QString RecordInfo::getStudyedHzAll()
{
    // Without this check a closed store would still report the starter characters as studied.
    if (!isOpen())
        return {};
    QString studied = STARTER_CHARACTERS;
    for (const StudyRow& card : getCardStudyAllInfo()) {
        for (const QChar character : card.hz) {
            // A card can hold several characters, and some may be in the text already: "山水" adds
            // only 水, because 山 is a starter character.
            if (!studied.contains(character))
                studied += character;
        }
    }
    return studied;
}

void RecordInfo::addMatchResult(int type, int won, int lost)
{
    // The first result of the day inserts the row and later ones add to it: 3 won and 2 lost plus
    // one win gives 4 and 2. The day comes from the user info, not from the device's clock, so a
    // user must be set.
    execute("insert into " + matchTable(type) +
                " values (?1, ?2, ?3) on conflict (time) do update"
                " set success_count = success_count + ?2, faile_count = faile_count + ?3",
            {Global::__userInfo->_curday, won, lost});
}

int RecordInfo::setSuccess(int type)
{
    addMatchResult(type, 1, 0);
    // Read back after the write, so the count includes the win just added.
    const auto day = getBiyibiRecord(type);
    return day ? day->_successCount : -1;
}

void RecordInfo::setFaile(int type)
{
    addMatchResult(type, 0, 1);
}

std::optional<BiyibiInfo> RecordInfo::getBiyibiRecord(int type) const
{
    return firstOf(queryColumn("*", matchTable(type), "time = ?", {Global::__userInfo->_curday}), [](const Row& row) {
        return BiyibiInfo{row["success_count"].toInt(), row["faile_count"].toInt(), row["time"].toString()};
    });
}

bool RecordInfo::addHzCalendar(const HzCalendarInfo& info)
{
    // The first entry stored for a day stays; a later one for the same day is dropped.
    return execute("insert or ignore into hz_calendar values (?, ?, ?)", {info._time, info._hz, info._imgUrl}) > 0;
}

std::optional<HzCalendarInfo> RecordInfo::getHzCalendar(const QString& time) const
{
    return firstOf(queryColumn("*", "hz_calendar", "time = ?", {time}), [](const Row& row) {
        return HzCalendarInfo{row["time"].toString(), row["hz"].toString(), row["img_url"].toString()};
    });
}
