/*
 * Puts a right character among three wrong ones, taken from a question list or from a string that
 * comes with a word. Both ways shuffle the wrong ones first and leave the place of the right one
 * to mixedIn().
 */
#include "app/games/Choices.h"

#include "ui/Utils.h"
#include "utils/helpers/CommUtil.h"

namespace {

constexpr const char* FAULTFONT = "老|鼠|龙|舟|山|谷|虎|王|推|开|杏|子";
constexpr int ENOUGH_QUESTIONS = 7;

/// `wrong` must be in random order already.
Choices mixedIn(const QString& hz, const QStringList& wrong)
{
    Choices choices{wrong.first(Choices::COUNT - 1), chance::below(Choices::COUNT)};
    // With right at 2, the wrong A, B, C become A, B, hz, C; with 3, hz goes last.
    choices.characters.insert(choices.right, hz);
    return choices;
}

} // namespace

Choices Choices::among(const QuestionList& questions, const QString& hz)
{
    QStringList pool;
    if (questions.size() < ENOUGH_QUESTIONS)
        pool = QString(FAULTFONT).split('|');
    else
        std::ranges::transform(questions, std::back_inserter(pool), &GameQuestion::hz);
    pool.removeAll(hz);
    return mixedIn(hz, Utils::randomOrder(pool));
}

std::optional<WordQuestion> WordQuestion::about(const QString& hz, const QString& ci, const QString& asw)
{
    QStringList wrong(asw.begin(), asw.end());
    if (ci.size() != 2 || wrong.size() < Choices::COUNT - 1)
        return std::nullopt;
    // When hz ends the word, the first character is asked for, otherwise the second.
    const int blank = ci.endsWith(hz) ? 0 : 1;
    return WordQuestion{ci, blank, mixedIn(ci[blank], CommUtil::randomArray(wrong))};
}
