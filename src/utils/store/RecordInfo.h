#pragma once

#include "entity/BiyibiInfo.h"
#include "entity/HzCalendarInfo.h"
#include "entity/Rows.h"
#include "utils/store/SqliteUtil.h"

/// All that the device keeps for one account. When its file cannot be opened it finds nothing and writes nothing.
class RecordInfo : public SqliteUtil {
public:
    /// After release(), opens the file of the account that is logged in by then.
    static RecordInfo& getInstance();

    // Messages.

    /// Stores it as unread; false when it is known already.
    bool addMessage(const MessageRow& letter);
    /// Newest first.
    QList<MessageRow> getMessageList() const;
    int getMessageNewTotal() const;
    bool isMessageReaded(int nid) const;
    void setMessageReaded(int nid);

    // The child's course list, which holds at most one course of each type.

    std::optional<CourseRow> getCurCourse() const;
    /// The starter course's while none is current.
    int getCurCourseId() const;
    QList<CourseRow> getCourseList() const;
    std::optional<CourseRow> getCourseListByType(int type) const;
    /// The largest type on the list.
    int getCurCourseMaxId() const;
    /// True when it has joined the list. One that is on it already is refreshed.
    bool addCourse(const CatalogueRow& course, bool isStudy, int level = 1);
    bool switchCourse(int id);
    /// Notes that the course has been installed from the catalogue's present address.
    void updateCourseUrl(int id);

    // The server's catalogue.

    bool addServiceCourse(const CatalogueRow& course);
    /// Highest `toplevel` first.
    QList<CatalogueRow> getServiceCourse(int type) const;
    std::optional<CatalogueRow> getServiceCourseById(int memid) const;

    // Studied cards, of the current course unless another is named.

    void addCardStudyInfo(int id, const QString& hz, std::optional<int> courseId = {});
    QList<StudyRow> getCardStudyAllInfo(std::optional<int> courseId = {});
    QList<StudyRow> getDayCardStudyInfo();
    bool cardIsStudyed(int id);
    /// The twelve starter characters, then every other studied one, once each.
    QString getStudyedHzAll();

    // The match results of the server's day. Type 0 is the card match, any other the writing match.

    /// The day's wins so far; -1 when the file is not open.
    int setSuccess(int type);
    void setFaile(int type);
    std::optional<BiyibiInfo> getBiyibiRecord(int type) const;

    // The character calendar.

    /// False when the day is stored already.
    bool addHzCalendar(const HzCalendarInfo& info);
    std::optional<HzCalendarInfo> getHzCalendar(const QString& time) const;

private:
    void createTables();
    /// Creates it when it is missing.
    QString studyTable(std::optional<int> courseId = {});
    void addMatchResult(int type, int won, int lost);
};
