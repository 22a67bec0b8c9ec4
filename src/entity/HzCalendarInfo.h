#pragma once

#include <QString>

/// A day of the character calendar.
struct HzCalendarInfo {
    QString _time;
    QString _hz;
    QString _imgUrl; ///< Below the web server's data folder.
};
