/*
 * Fetches the account's messages and the course catalogue from the web server and writes them into
 * the RecordInfo store. Both requests take the same path: the answer reaches a handler bound to
 * the account, and an accepted list goes entry by entry through a store function. A refused answer
 * changes nothing.
 */
#include "utils/web/ServerLists.h"

#include "base/Json.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/PostPHP.h"

#include <QJsonArray>

namespace {

constexpr int MOST_MESSAGES = 10'000;
constexpr int COURSE_TYPES = 4;

using json::toInt;
using json::toText;

/// Hands each object of an accepted answer's list to `store`, in one transaction.
void storeList(const PostPHP& request, const std::function<void(const QJsonObject&)>& store)
{
    if (!request.isAccepted())
        return;
    RecordInfo::getInstance().begin();
    for (const auto& entry : request.value("data").toArray()) {
        if (entry.isObject())
            store(entry.toObject());
    }
    RecordInfo::getInstance().commit();
}

void storeMessage(const QJsonObject& entry)
{
    // An entry without a usable nid reads as -1 and is skipped, while 0 passes as a message id.
    if (const int nid = toInt(entry["nid"], -1); nid >= 0)
        RecordInfo::getInstance().addMessage(
            {nid, toText(entry["title"]), toText(entry["url"]), toText(entry["time"]), toInt(entry["toplevel"])});
}

void storeCourse(const QJsonObject& entry)
{
    // Ids up to and including STARTER_ID are left out, so the catalogue cannot bring in a course
    // under the starter's id.
    if (const int memid = toInt(entry["memid"]); memid > CourseRow::STARTER_ID)
        RecordInfo::getInstance().addServiceCourse({memid, toText(entry["title"]), toText(entry["title2"]),
                                                    toInt(entry["hzcnt"]), toInt(entry["type"]), toText(entry["d_url"]),
                                                    toInt(entry["toplevel"])});
}

void fillCourseList()
{
    RecordInfo& record = RecordInfo::getInstance();
    // A type that the child's list already has is passed over, so a later log-in does not add
    // another course of it.
    for (int type = 0; type < COURSE_TYPES; ++type) {
        if (const auto offered = record.getServiceCourse(type); !offered.isEmpty() && !record.getCourseListByType(type))
            record.addCourse(offered.first(), false);
    }
}

} // namespace

void getNewsFromService(Owner& account)
{
    const auto answered = [](const PostPHP& request) { storeList(request, storeMessage); };
    make<PostPHP>(account.owned(answered))->GetNewsInfo(0, MOST_MESSAGES);
}

void getCourseFromService(Owner& account)
{
    // The list must be stored first, because fillCourseList() picks from the catalogue that
    // storeList() has just written.
    const auto answered = [](const PostPHP& request) {
        storeList(request, storeCourse);
        if (request.isAccepted())
            fillCourseList();
    };
    make<PostPHP>(account.owned(answered))->GetMemberInfo();
}
