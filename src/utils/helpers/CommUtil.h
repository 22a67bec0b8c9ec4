#pragma once

#include "platform/core/Chance.h"

#include <QStringList>

#include <cmath>

/// Small helpers for texts, lists and date texts ("2016-06-14").
class CommUtil {
public:
    CommUtil() = delete;

    /// Replaces `flg` until none is left, even where a replacement forms it anew. `newflg` must not contain it.
    static QString replaceString(QString str, const QString& flg = "|", const QString& newflg = {});
    static QString replaceZWPunctuation(QString str);
    static QString replaceYWPunctuation(QString str);

    /// The pieces between separators, bar empty ones and lone spaces.
    /// `bnoEnd` drops what follows the last separator; `bPun` removes punctuation first.
    static QStringList spliteString(QString str, QChar flg = '|', bool bnoEnd = false, bool bPun = true);

    template <class List>
    static List removeArrayByObj(List array, const typename List::value_type& obj)
    {
        array.erase(std::remove(array.begin(), array.end(), obj), array.end());
        return array;
    }

    /// Draws the elements one by one into a new list, leaving `array` empty. The ends are drawn half as often.
    template <class List>
    static List randomArray(List& array)
    {
        List drawn;
        while (!array.empty()) {
            const auto pick = array.begin() + std::lround(chance::fraction() * static_cast<double>(array.size() - 1));
            drawn.push_back(std::move(*pick));
            array.erase(pick);
        }
        return drawn;
    }

    static QString getCurTime();
    /// Calendar days from `time2` to `time1`; 0 when either is no date text.
    static int subTime(const QString& time1, const QString& time2);
};
