/*
 * Runs one course at a time through download, a short pause for painting, and unpacking. A single
 * object per run holds the course, its listeners and the transfer, and starting again cancels what
 * is pending before these are overwritten. Every failure goes through fail(), success ends in
 * unpack(), and both give up the listeners as they report.
 */
#include "utils/download/CourseUnPackUtil.h"

#include "platform/core/PerRun.h"
#include "ui/Global.h"
#include "utils/download/DLFile.h"
#include "utils/helpers/CommUtil.h"
#include "utils/pack/CoursePackage.h"
#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"

#include <QFile>

namespace {

/// Unpacking holds up the screen, so the text that announces it gets painted first.
constexpr auto TIME_TO_PAINT = 40ms;

class CourseDownload : private Owner {
public:
    void start(const CatalogueRow& course, const CourseUnPackUtil::Listeners& listeners)
    {
        cancelAll();
        _course = course;
        _listeners = listeners;
        _totalBytes = 0;
        _file._fcallfunc = owned([this](DLFile::Status status) { downloaded(status); });
        _file._progressFun = owned([this](qint64 received, qint64 total) {
            _totalBytes = total;
            // Rounds to the nearest whole percent in integers: 2 of 3 bytes give 400 / 3 = 133,
            // then 134 / 2 = 67. An unannounced total reports 0 and avoids dividing by zero.
            _listeners.downloadProgressListener(total > 0 ? static_cast<int>((200 * received / total + 1) / 2) : 0);
        });
        _file.load(CommUtil::replaceString(course.d_url, " "), package());
    }

private:
    QString package() const { return AppFile::getCardDownloadPath(_course.memid); }

    void downloaded(DLFile::Status status)
    {
        if (status != DLFile::SUCCESS)
            return fail(_course.fullTitle() + " 下载失败");
        // Scheduled before the listener is told: if that listener starts another course, start()
        // cancels this unpacking too.
        after(TIME_TO_PAINT, [this] { unpack(); });
        _listeners.downloadOkListener();
    }

    void unpack()
    {
        // Asks for at least as much free space as the package itself takes. When the device does
        // not tell, unpacking goes ahead.
        if (const auto free = DLFile::freeKilobytes(); free && *free < static_cast<double>(_totalBytes) / 1024)
            return fail(DLFile::STR_NO_SPACE);

        switch (coursePackage::unpack(package(), AppFile::getCourseFolder(_course.memid))) {
        case coursePackage::Result::Missing:
            return fail("解压失败，课程数据不存在！");
        case coursePackage::Result::Damaged:
            return fail("解压失败，课程数据已损坏！");
        case coursePackage::Result::IoError:
            // No toast here; the error listener alone is told.
            return fail({});
        case coursePackage::Result::Unpacked:
            Global::alert("解压课程数据成功");
            QFile::remove(package());
            // The members are emptied before the call, so a listener may start the next course
            // without its new listeners being wiped afterwards.
            std::exchange(_listeners, {}).downloadCompleteListener();
        }
    }

    void fail(const QString& toast)
    {
        if (!toast.isEmpty())
            Global::alert(toast);
        std::exchange(_listeners, {}).downloadErrorListener();
    }

    CatalogueRow _course;
    CourseUnPackUtil::Listeners _listeners;
    DLFile _file;
    qint64 _totalBytes = 0;
};

} // namespace

bool CourseUnPackUtil::downloadCourse(int courseId, const Listeners& listeners)
{
    const auto course = RecordInfo::getInstance().getServiceCourseById(courseId);
    if (AppFile::isExistCourse(courseId) || !course || course->d_url.isEmpty())
        return false;
    perRun<CourseDownload>().start(*course, listeners);
    return true;
}
