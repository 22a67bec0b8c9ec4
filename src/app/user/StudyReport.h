#pragma once

#include <QString>

/// The figures of the study report.
struct StudyReport {
    int studiedCards = 0;
    int totalCards = 0;
    int onlineMinutes = 0;
    int studyDays = 0;

    /// From 0 to 1.
    double progress() const;
    /// From 1 to 9, by the studied cards.
    int level() const;
    /// From 1 to 5, by the study days.
    int badge() const;
    QString onlineTime() const;
    /// A percentage drawn by chance. It tends to be higher for more cards in fewer days.
    int drawEncouragement() const;
};
