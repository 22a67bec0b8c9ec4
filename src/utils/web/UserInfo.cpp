/*
 * Keeps the logged-in account's record in step with the server, the local stores and the current
 * course. After load() has filled the fields, initDatas() switches the stores and requests the
 * lists, then loadDatas() loads cards and packs, asks for the study record and settles how many
 * cards are open. Server answers arrive later from the event loop, so loadDatas() works with what
 * is stored at that moment.
 */
#include "utils/web/UserInfo.h"

#include "base/Json.h"
#include "platform/core/Chance.h"
#include "ui/Global.h"
#include "utils/helpers/CommUtil.h"
#include "utils/pack/DataPackUtil.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/DataUtil.h"
#include "utils/store/HanZiDataUtil.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/ServerLists.h"

#include <QSet>

namespace {

constexpr int FIRST_OPEN_CARDS = 6;
/// The legacy count ran on into the second course after this many cards.
constexpr int LEGACY_FIRST_COURSE = 58;
constexpr int LEGACY_WORTH_CARRYING = 9;

void mergeStudyRecord(int courseId, const QStringList& serverIds)
{
    // Without its files the cards' characters are unknown. Loading the course will ask again.
    DataUtil course;
    if (!course.load(courseId))
        return;
    RecordInfo& record = RecordInfo::getInstance();
    QSet<int> known;
    for (const StudyRow& row : record.getCardStudyAllInfo(courseId))
        known << row.id;
    if (serverIds.size() <= known.size())
        return;

    record.begin();
    for (const QString& text : serverIds) {
        // toInt() gives 0 for text that is no number, so such entries drop out here. A card that
        // the course does not know is still recorded, with the character of an empty CardRow.
        if (const int id = text.toInt(); id > 0 && !known.contains(id))
            record.addCardStudyInfo(id, course.getCardInfo(id).value_or(CardRow()).hz, courseId);
    }
    record.commit();
}

} // namespace

void UserInfo::load(const QJsonObject& answer)
{
    const auto number = [&](const char* key) { return json::toInt(answer[key]); };
    const auto text = [&](const char* key) { return json::toText(answer[key]); };
    _id = number("id");
    _user = Global::getValue("user").toString();
    _passwd = Global::getValue("passwd").toString();
    _curday = text("curday");
    _birthday = text("birthday");
    _email = text("email");
    _phone = text("phone");
    _studymode = number("studymode");
    _lockmode = number("lockmode");
    _defheadid = std::max(number("defheadid"), 1);
    _onlinetime = number("onlinetime");
    _daytotal = number("daytotals");
    _lockid = number("lockid");
    _newday = number("newday1");
    _lockidstr = text("lockidstr");
    _lockIdInfo = LockIdInfo(_lockidstr);

    _nickname = Global::getValue("nickname").toString();
    // Adding at most 899,999 to 100,000 keeps the number at six digits. setNickname() also stores
    // the name, so the next log-in on this device finds it and draws no new one.
    if (_nickname.isEmpty())
        setNickname("青石子" + QString::number(100'000 + chance::below(899'999)));
}

int UserInfo::lockid() const
{
    const auto course = RecordInfo::getInstance().getCurCourse();
    const int count = course ? _lockIdInfo.getLockId(course->type) : 0;
    // A count kept for the course's type wins; without one the legacy count answers.
    return count > 0 ? count : _lockid;
}

void UserInfo::setLockid(int count)
{
    if (count < FIRST_OPEN_CARDS)
        return;
    if (const auto course = RecordInfo::getInstance().getCurCourse()) {
        _lockIdInfo.setLockId(course->type, count);
        sendLocks();
    } else {
        // Without a current course the count is only kept here, and reaches the server with the
        // next update().
        _lockid = count;
    }
}

void UserInfo::setNickname(const QString& nickname)
{
    if (nickname.isEmpty())
        return;
    _nickname = nickname;
    Global::setValue("nickname", nickname);
}

bool UserInfo::initDatas(const Callback<>& complete, const Callback<>& error)
{
    // The stores are released before anything below uses them, so that the requests and
    // loadDatas() work on those of the new account.
    RecordInfo::getInstance().release();
    HanZiDataUtil::getInstance().release();
    getNewsFromService(*this);
    getCourseFromService(*this);
    return loadDatas(complete, error);
}

bool UserInfo::loadDatas(const Callback<>& complete, const Callback<>& error)
{
    CardInfo::unload();
    CardInfo::load();
    // The cards must be loaded by now, since adjustLocks() reads CardInfo::total(). The study
    // record and the locks are handled even when the packs are missing and the result is false.
    const bool isLoading = loadPacks(complete, error);
    initStudyRecord();
    if (const auto course = RecordInfo::getInstance().getCurCourse())
        adjustLocks(course->type);
    return isLoading;
}

bool UserInfo::loadPacks(const Callback<>& complete, const Callback<>& error)
{
    DataPackUtil::unload();
    DataPackUtil::close();
    // Runs once the packs are loaded, so `error` can come from either stage, loading or opening.
    const auto openDataPack = [complete, error] {
        if (!DataPackUtil::open(complete, error))
            error();
    };
    return AppFile::isExistCourse(RecordInfo::getInstance().getCurCourseId()) &&
           DataPackUtil::load(owned(openDataPack), error);
}

void UserInfo::adjustLocks(int courseType)
{
    // The old count is carried over first, so that the new day's cards and the cap below work on
    // the new counts. One request then covers all three changes.
    bool hasChanged = carryOverLegacyCount();
    if (isPaced() && _newday > 0) {
        // Cleared so that loading a course again on the same day opens no further cards.
        _newday = 0;
        _lockIdInfo.addLock(courseType);
        hasChanged = true;
    }
    // With 60 cards and a count of 64, the 60 goes to setLockIdAuto(). A course of 57 cards is not
    // capped here.
    if (const int total = CardInfo::total(); total >= LEGACY_FIRST_COURSE && lockid() > total) {
        _lockIdInfo.setLockIdAuto(courseType, total);
        hasChanged = true;
    }
    if (hasChanged)
        sendLocks();
}

bool UserInfo::carryOverLegacyCount()
{
    if (_lockIdInfo.getLockId(LockIdInfo::INDEX_QM) != FIRST_OPEN_CARDS || _lockid <= LEGACY_WORTH_CARRYING)
        return false;
    // A legacy count of 70 becomes 58 for the first course and 12 for the second. The first course
    // then stands at 10 or more, no longer at 6, so the next load does not carry the count over
    // again.
    _lockIdInfo.setLockId(LockIdInfo::INDEX_QM, std::min(_lockid, LEGACY_FIRST_COURSE));
    _lockIdInfo.setLockId(LockIdInfo::INDEX_XQ, _lockid - LEGACY_FIRST_COURSE);
    return true;
}

void UserInfo::sendLocks()
{
    _lockidstr = _lockIdInfo.toString();
    make<PostPHP>()->SyncSql({{"lockidstr", _lockidstr}});
}

void UserInfo::initStudyRecord(const Callback<>& complete)
{
    const auto course = RecordInfo::getInstance().getCurCourse();
    if (!course)
        return;
    // The id is captured because another course may be current by the time the answer comes.
    const auto answered = [courseId = course->id, complete](const PostPHP& request) {
        if (!request.isAccepted())
            return;
        mergeStudyRecord(courseId, CommUtil::spliteString(request.text("cardstr"), ',', false, false));
        complete();
    };
    make<PostPHP>(owned(answered))->GetCardStudyRec(course->type);
}

void UserInfo::update(const PostPHP::Handler& done) const
{
    make<PostPHP>(done)->SyncSql({{"birthday", _birthday},
                                  {"studymode", _studymode},
                                  {"lockmode", _lockmode},
                                  {"defheadid", _defheadid},
                                  {"onlinetime", _onlinetime},
                                  {"lockid", _lockid}});
}

void UserInfo::updateUser(const PostPHP::Handler& done) const
{
    // The unsent request still has the status INIT and the result code -1, so isAccepted() is
    // false for it and `done` can tell it from an answer by its status.
    const auto request = make<PostPHP>(done);
    if (_user == Global::getValue("user").toString())
        done(*request);
    else
        request->SyncSql({{"name", _user}});
}

void UserInfo::updatePasswd(const PostPHP::Handler& done) const
{
    make<PostPHP>(done)->UpdatePW(_passwd);
}

void UserInfo::updateEmail(const PostPHP::Handler& done) const
{
    make<PostPHP>(done)->SyncSql({{"email", _email}});
}
