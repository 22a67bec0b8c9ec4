#pragma once

#include "platform/net/Http.h"

/// One download of a whole file, without a time-out or a retry. The owner hears of its end once, and may
/// destroy the object then. Destroying it earlier cancels the download without a word.
class DLFile : private Owner {
public:
    enum Status { CANCELLED = 0, INIT = 1, WAITING = 2, FAIL = 3, SUCCESS = 4 };

    /// With `bNoCreateFile` the bytes go to `_rangeStream` instead of a file.
    explicit DLFile(Callback<Status> callback = {}, bool bNoCreateFile = false);

    /// The file at `path` is replaced only by a whole download. Starting again drops a download under way.
    void load(const QString& url, const QString& path = {});
    /// Cancels a download under way, which reports CANCELLED.
    void unload();

    bool isRunning() const { return _status == WAITING; }

    /// The free kilobytes where downloads go; nothing when the device does not tell.
    static std::optional<double> freeKilobytes();
    static constexpr const char* STR_NO_SPACE = "磁盘空间不足，赶紧整理一下吧！";

    Status _status = CANCELLED;
    Callback<Status> _fcallfunc;
    /// Gets the bytes received and the bytes announced, or 0.
    Http::Progress _progressFun;
    QByteArray _rangeStream;

private:
    void progress(qint64 received, qint64 total);
    void end(Status status);

    bool _bNoCreateFile;
    bool _hasCheckedSpace = false;
};
