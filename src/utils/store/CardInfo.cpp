/*
 * Joins the current course's cards, read through DataUtil, with the account's study records in
 * RecordInfo. Card lookups find nothing until load() has opened a course, and unload() has to come
 * before another one can be loaded. The counts of open and new cards combine both sources with the
 * user's pacing.
 */
#include "utils/store/CardInfo.h"

#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "utils/store/DataUtil.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

struct CurrentCourse : DataUtil {
    bool isLoaded = false;
};

CurrentCourse& course()
{
    return perRun<CurrentCourse>();
}

QList<int> idsOf(const QList<StudyRow>& rows)
{
    QList<int> ids;
    for (const StudyRow& row : rows)
        ids << row.id;
    return ids;
}

} // namespace

bool CardInfo::load()
{
    // The flag is set before the work, so a repeated call returns false even if the database could
    // not be opened.
    if (std::exchange(course().isLoaded, true))
        return false;
    course().load();
    // getPackInfo() fills in only the id, type and address, so the title and card count are added
    // here. On later loads addCourse() just refreshes the row and leaves its studying mark alone.
    if (auto starter = course().getPackInfo(); starter && starter->memid == CourseRow::STARTER_ID) {
        starter->title = "体验课程";
        starter->hzcnt = 100;
        RecordInfo::getInstance().addCourse(*starter, true);
    }
    return true;
}

void CardInfo::unload()
{
    course().unload();
    course().isLoaded = false;
}

int CardInfo::total()
{
    return course().getCardTotal();
}

std::optional<CardRow> CardInfo::info(int id)
{
    return course().getCardInfo(id);
}

QList<CardRow> CardInfo::infoAll()
{
    return course().getCardInfoAll();
}

QList<CardRow> CardInfo::getCardIdByHz(const QString& hz)
{
    return course().getCardIdByHz(hz);
}

QList<int> CardInfo::getStudyCard(bool bIncludeFree)
{
    const QList<int> ids = idsOf(RecordInfo::getInstance().getCardStudyAllInfo());
    return ids.isEmpty() && bIncludeFree ? QList{1, 2, 3, 4, 5, 6} : ids;
}

QList<int> CardInfo::getDayStudyCard()
{
    return idsOf(RecordInfo::getInstance().getDayCardStudyInfo());
}

int CardInfo::getOpenCards()
{
    // A lockid of 40 in a course of 30 cards gives 30, and a negative one gives 0.
    const UserInfo& user = *Global::__userInfo;
    return user.isPaced() ? std::clamp(user.lockid(), 0, total()) : total();
}

int CardInfo::getNewCards()
{
    const int open = getOpenCards();
    // Studied cards beyond the open range must not be subtracted: with 10 open and 1, 2 and 15
    // studied, 8 are new.
    const auto isOpen = [open](int id) { return id >= 1 && id <= open; };
    return open - static_cast<int>(std::ranges::count_if(getStudyCard(), isOpen));
}

void CardInfo::markStudied(const CardRow& card)
{
    RecordInfo& record = RecordInfo::getInstance();
    record.addCardStudyInfo(card.id, card.hz);
    // The local record is written in any case; the server is told only when the list has a current
    // course.
    if (const auto current = record.getCurCourse())
        make<PostPHP>()->SetCardStudyRec(current->type, card.id);
}

void CardInfo::markStudiedByHz(const QString& hz)
{
    if (const QList<CardRow> cards = getCardIdByHz(hz); !cards.isEmpty())
        markStudied(cards.first());
}
