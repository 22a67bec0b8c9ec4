/*
 * Decides whether a course needs fetching and runs the fetch behind a waiting box. needOf()
 * compares the local row with the service's offer; renew() and download() both end in install(),
 * which reports the outcome through done. The handlers given to the downloader are wrapped by the
 * scene's owned(), which ties them to that scene.
 */
#include "ui/CourseInstaller.h"

#include "ui/Global.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/download/CourseUnPackUtil.h"
#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"

namespace {

QString progressText(const QString& title, int percent)
{
    return "正在下载" + title + ' ' + QString::number(percent) + "%...";
}

void install(Node& scene, const CourseRow& course, const QString& firstText, const Callback<bool>& done)
{
    const auto progressed = [&scene, title = course.fullTitle()](int percent) {
        WaitingDlg::show(scene, progressText(title, percent));
    };
    const auto unpacking = [&scene] { WaitingDlg::show(scene, "正在解压数据，请稍候..."); };
    // The id and title are copied because these handlers can run after the caller's course
    // reference has gone.
    const auto completed = [id = course.id, done] {
        WaitingDlg::hide();
        RecordInfo::getInstance().updateCourseUrl(id);
        done(true);
    };
    const auto failed = [done] {
        WaitingDlg::hide();
        Global::alert("课程数据下载失败，请检查网络或是否有足够的存储空间");
        done(false);
    };

    WaitingDlg::show(scene, firstText);
    // If the download does not start, the failure handler is posted instead, so the box still
    // closes and done receives false.
    if (!CourseUnPackUtil::downloadCourse(
            course.id, {scene.owned(progressed), scene.owned(unpacking), scene.owned(completed), scene.owned(failed)}))
        scene.post(failed);
}

} // namespace

CourseInstaller::Need CourseInstaller::needOf(const CourseRow& course)
{
    if (course.isStarter())
        return Need::Nothing;
    const bool isPresent = AppFile::isExistCourse(course.id);
    const auto offer = RecordInfo::getInstance().getServiceCourseById(course.id);
    // Without an offered address there is nothing to fetch, so only local data can make the course
    // usable.
    if (!offer || offer->d_url.isEmpty())
        return isPresent ? Need::Nothing : Need::Unavailable;
    // Compared before presence: a changed address gives Update even when no local data exists.
    if (offer->d_url != course.d_url)
        return Need::Update;
    return isPresent ? Need::Nothing : Need::Download;
}

void CourseInstaller::renew(Node& scene, const CourseRow& course, const Callback<bool>& done)
{
    // The notice appears only for a changed address; a renewal for another reason goes without it.
    if (needOf(course) == Need::Update)
        Global::alert(course.fullTitle() + "课程数据更新了，正在更新....");
    AppFile::deleteCardData(course.id);
    install(scene, course, progressText(' ' + course.fullTitle(), 0), done);
}

void CourseInstaller::download(Node& scene, const CourseRow& course, const Callback<bool>& done)
{
    install(scene, course, progressText(course.fullTitle(), 0), done);
}
