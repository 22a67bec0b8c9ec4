/*
 * Checks the current course against the catalogue and, if needed, replaces its files with a fresh
 * download. checkCurCourse() decides and deletes, then download() reports each stage in the
 * waiting dialog and loads the data at the end.
 */
#include "app/home/CourseCheck.h"

#include "ui/Global.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/download/CourseUnPackUtil.h"
#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

void download(Node& scene, const CourseRow& course)
{
    const QString title = course.fullTitle();
    const auto progressed = [&scene, title](int percent) {
        // Both values go into one arg() call, so a percent sign and digit within the title are not
        // taken for a placeholder. At 40 the text ends in "40%...".
        WaitingDlg::show(scene, QString("正在下载%1 %2%...").arg(title, QString::number(percent)));
    };
    const auto unpacked = [&scene, id = course.id] {
        WaitingDlg::hide();
        RecordInfo::getInstance().updateCourseUrl(id);
        Global::__userInfo->loadDatas({}, scene.owned([] { Global::alert(STR_LOAD_DATA_ERROR); }));
    };
    const auto failed = [] {
        WaitingDlg::hide();
        Global::alert("课程数据下载失败，请检查网络或是否有足够的存储空间");
    };
    const CourseUnPackUtil::Listeners listeners{
        scene.owned(progressed),
        scene.owned([&scene] { WaitingDlg::show(scene, "正在解压数据，请稍候..."); }),
        scene.owned(unpacked),
        scene.owned(failed),
    };
    // The dialog opens only if the download has really begun; otherwise no listener might come to
    // close it.
    if (CourseUnPackUtil::downloadCourse(course.id, listeners))
        WaitingDlg::show(scene, "正在下载 " + title + " 0%...");
}

} // namespace

void checkCurCourse(Node& scene)
{
    const RecordInfo& record = RecordInfo::getInstance();
    const auto course = record.getCurCourse();
    if (!course || course->isStarter())
        return;
    // Files are deleted only when there is an address to get new ones from.
    const auto listed = record.getServiceCourseById(course->id);
    if (!listed || listed->d_url.isEmpty())
        return;
    // A changed address is reason enough, even with the files in place. With the same address,
    // only missing files lead to a download.
    const bool hasMoved = listed->d_url != course->d_url;
    if (!hasMoved && AppFile::isExistCourse(course->id))
        return;

    AppFile::deleteCardData(course->id);
    Global::alert(course->fullTitle() + (hasMoved ? "课程数据更新了，正在更新...." : "课程数据不存在，正在下载...."));
    download(scene, *course);
}
