#pragma once

#include <QList>
#include <QString>

/// How many cards are open, for each type of course. As a text: the counts joined by "|".
class LockIdInfo {
public:
    static constexpr int INDEX_QM = 0;
    static constexpr int INDEX_XQ = 1;
    static constexpr int INDEX_XXUE_S = 2;
    static constexpr int INDEX_XXUE_X = 3;

    /// A text without four counts gives those of a new account.
    explicit LockIdInfo(const QString& text = {});

    // An index beyond the list reads as 0 and is not written.

    int getLockId(int index) const { return _lockIds.value(index); }
    /// Only ever raises the count.
    void setLockId(int index, int count);
    void setLockIdAuto(int index, int count);
    /// Opens a new day's cards.
    void addLock(int index);

    QString toString() const;

    QList<int> _lockIds;
};
