#pragma once

#include <QString>

/// One day's results in one kind of match.
struct BiyibiInfo {
    int _successCount = 0;
    int _faileCount = 0;
    QString _time;
};
