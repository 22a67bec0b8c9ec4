#pragma once

#include <QString>

/// An advert, as the server describes it.
struct AdvertInfo {
    int _on = 0;
    /// The first and the last day on which it is shown, like "2016-06-14".
    QString _starttime;
    QString _endtime;
    QString _url;     ///< Its picture.
    QString _gotourl; ///< Where a tap on the picture leads; may be empty.

    /// The days are compared as texts.
    bool runsOn(const QString& day) const { return _starttime <= day && day <= _endtime; }
};
