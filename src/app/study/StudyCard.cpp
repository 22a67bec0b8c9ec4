/*
 * Gathers a card's row, sounds and pictures into one value, and picks from it by step. read() goes
 * through rowOf(), so both refuse the same cards, and a list filtered by rowOf() suits read().
 */
#include "app/study/StudyCard.h"

#include "utils/helpers/CommUtil.h"
#include "utils/pack/DataPackUtil.h"
#include "utils/store/CardInfo.h"

std::optional<CardRow> StudyCard::rowOf(int cardId)
{
    auto row = CardInfo::info(cardId);
    return row && row->hz.size() >= SIDES ? row : std::nullopt;
}

std::optional<StudyCard> StudyCard::read(int cardId)
{
    const auto row = rowOf(cardId);
    if (!row)
        return std::nullopt;

    const QStringList pinyin = CommUtil::spliteString(row->py);
    StudyCard card{.row = *row};
    for (int side = 0; side < SIDES; ++side) {
        // The items of a kind lie side by side in the pack: the second character's is at `first +
        // 1`.
        const auto item = [&](int first) { return DataPackUtil::unPackCardById(cardId, first + side); };
        card.sides[side] = {.hz = row->hz[side],
                            .pinyin = pinyin.value(side),
                            .sentence = side == 0 ? row->jz1 : row->jz2,
                            .sound = item(DataPackUtil::CHARACTER_SOUND),
                            .sentenceSound = item(DataPackUtil::SENTENCE_SOUND),
                            .picture = item(DataPackUtil::PICTURE)};
    }
    return card;
}

const QString& StudyCard::textAt(int step) const
{
    // Step 3 is side 1 and a sentence. The reference is good only as long as this card.
    const Side& side = sides[sideOf(step)];
    return isSentence(step) ? side.sentence : side.hz;
}

const QByteArray& StudyCard::soundAt(int step) const
{
    const Side& side = sides[sideOf(step)];
    return isSentence(step) ? side.sentenceSound : side.sound;
}
