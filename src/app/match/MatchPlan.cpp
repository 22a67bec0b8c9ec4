/*
 * Numbers the pairs through the whole match, so that each card round is a slice of them.
 */
#include "app/match/MatchPlan.h"

int MatchPlan::pairsIn(int rounds)
{
    int pairs = 0;
    for (int i = 0; i < rounds; ++i)
        pairs += CARD_ROUNDS.at(i).pairs;
    return pairs;
}

QList<BiyibiHzInfo> MatchPlan::getTestDatas(const QStringList& hzs, int index)
{
    QList<BiyibiHzInfo> cards;
    // Round 2 holds pairs 5 to 7: character 5 with its picture, then characters 0 and 1 with
    // sound.
    for (int pair = pairsIn(index); pair < pairsIn(index + 1); ++pair) {
        const QString& hz = hzs[pair % CHARACTERS];
        cards << BiyibiHzInfo{hz, BiyibiHzInfo::CARD_TYPE_HZ}
              << BiyibiHzInfo{hz, pair < CHARACTERS ? BiyibiHzInfo::CARD_TYPE_IMAGE : BiyibiHzInfo::CARD_TYPE_SOUND};
    }
    return cards;
}
