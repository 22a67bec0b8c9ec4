/*
 * Text helpers that strip marks and split lists, plus two date helpers that hand over to TimeUtil.
 */
#include "utils/helpers/CommUtil.h"

#include "utils/helpers/TimeUtil.h"

namespace {

QString without(QString text, QStringView marks)
{
    return text.removeIf([marks](QChar character) { return marks.contains(character); });
}

} // namespace

QString CommUtil::replaceString(QString str, const QString& flg, const QString& newflg)
{
    Q_ASSERT(!newflg.contains(flg));
    // Searches from the start each time: taking "ab" out of "aabb" leaves "ab", which goes too. A
    // `newflg` containing `flg` would keep this loop running for ever.
    while (str.contains(flg))
        str.replace(str.indexOf(flg), flg.size(), newflg);
    return str;
}

QString CommUtil::replaceZWPunctuation(QString str)
{
    return without(std::move(str), u"，；。！？");
}

QString CommUtil::replaceYWPunctuation(QString str)
{
    return without(std::move(str), u",;.!?");
}

QStringList CommUtil::spliteString(QString str, QChar flg, bool bnoEnd, bool bPun)
{
    if (bPun)
        str = replaceZWPunctuation(replaceYWPunctuation(str));
    QStringList pieces = str.split(flg);
    // Comes before empty pieces are dropped: "a|b|" loses only the empty end, while "a|b|c" loses
    // "c".
    if (bnoEnd)
        pieces.removeLast();
    pieces.removeIf([](const QString& piece) { return piece.isEmpty() || piece == " "; });
    return pieces;
}

QString CommUtil::getCurTime()
{
    return TimeUtil::getCurTime();
}

int CommUtil::subTime(const QString& time1, const QString& time2)
{
    return static_cast<int>(TimeUtil::parse(time2).daysTo(TimeUtil::parse(time1)));
}
