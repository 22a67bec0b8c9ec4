/*
 * Collects the characters card by card, so that the first card with a character keeps it, and
 * shuffles only at the end.
 */
#include "app/games/QuestionList.h"

#include "ui/Utils.h"

QuestionList questionsOf(const QList<int>& cardIds, const std::function<QString(int)>& charactersOf)
{
    QuestionList questions;
    QString taken;
    for (const int id : cardIds) {
        const QString characters = charactersOf(id).left(2);
        for (int hzid = 0; hzid < characters.size(); ++hzid) {
            if (const QChar hz = characters[hzid]; !taken.contains(hz)) {
                // A card with the same character twice gives one question.
                taken += hz;
                questions.push_back({hz, id, hzid});
            }
        }
    }
    return Utils::randomOrder(questions);
}
