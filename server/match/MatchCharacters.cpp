/*
 * Draws six different Chinese characters at random from three pools in order of preference, going
 * on to the next pool when one runs dry.
 */
#include "server/match/MatchCharacters.h"

#include "platform/core/Chance.h"

namespace server {

QString chooseMatchCharacters(const QString& studiedByOne, const QString& studiedByOther)
{
    constexpr qsizetype COUNT = 6;
    QString common = studiedByOne;
    common.removeIf([&](QChar character) { return !studiedByOther.contains(character); });

    QString chosen;
    // The last pool holds 12 different characters, so six are found even when nobody has studied
    // anything.
    for (QString pool : {common, studiedByOne + studiedByOther, QString("龙舟山谷虎王推开杏子老鼠")}) {
        pool.removeIf(
            [&](QChar character) { return character.script() != QChar::Script_Han || chosen.contains(character); });
        while (chosen.size() < COUNT && !pool.isEmpty()) {
            chosen += chance::pick(pool);
            pool.remove(chosen.back());
        }
    }
    return chosen;
}

} // namespace server
