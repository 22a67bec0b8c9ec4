/*
 * Wraps one HTTP transfer, to a file or to memory, and tracks its status. Progress passes through
 * a check of free space, and success, failure and cancelling all meet in end(), which stops the
 * callbacks before it reports.
 */
#include "utils/download/DLFile.h"

#include "com/velmo/devinfo/devinfo.h"
#include "platform/core/PerRun.h"
#include "ui/Global.h"

namespace {

struct WifiNotice {
    bool _isAlertNotWifi = false;
};

void warnOnceWithoutWifi()
{
    // The flag is touched only when there is no Wi-Fi, so a download over Wi-Fi does not use up
    // the warning.
    if (!Global::isWifi() && !std::exchange(perRun<WifiNotice>()._isAlertNotWifi, true))
        Global::alert(Global::STR_NO_WIFI);
}

} // namespace

DLFile::DLFile(Callback<Status> callback, bool bNoCreateFile)
    : _fcallfunc(std::move(callback)), _bNoCreateFile(bNoCreateFile)
{}

void DLFile::load(const QString& url, const QString& path)
{
    cancelAll();
    warnOnceWithoutWifi();
    _status = WAITING;
    _hasCheckedSpace = false;

    const Http::Progress report = owned([this](qint64 received, qint64 total) { progress(received, total); });
    const auto keep = [this](const std::optional<QByteArray>& bytes) {
        // Stored before end(), so that the listener can read the bytes; a failure leaves them
        // empty.
        _rangeStream = bytes.value_or(QByteArray());
        end(bytes ? SUCCESS : FAIL);
    };
    if (_bNoCreateFile)
        Http::get().fetch(url, owned(keep), report);
    else
        Http::get().download(url, path, owned([this](bool ok) { end(ok ? SUCCESS : FAIL); }), report);
}

void DLFile::unload()
{
    if (isRunning())
        end(CANCELLED);
}

std::optional<double> DLFile::freeKilobytes()
{
    devinfo& device = devinfo::getInstance();
    if (!device.getDiskSize())
        return std::nullopt;
    // 1000 blocks of 4096 bytes make 4000 kilobytes.
    return device._sd_availCount * device._sd_blockSize / 1024;
}

void DLFile::progress(qint64 received, qint64 total)
{
    // Checked at the first report, when the size is first known, and not again during this
    // download.
    if (!std::exchange(_hasCheckedSpace, true)) {
        if (const auto free = freeKilobytes(); free && *free <= static_cast<double>(total) / 1024) {
            Global::alert(STR_NO_SPACE);
            end(FAIL);
            return;
        }
    }
    const Http::Progress listener = _progressFun; // It may destroy this object.
    listener(received, total);
}

void DLFile::end(Status status)
{
    cancelAll();
    _status = status;
    // Called through a copy, because the listener may destroy this object and the member with it.
    const Callback<Status> listener = _fcallfunc;
    listener(status);
}
