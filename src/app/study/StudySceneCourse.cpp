// How the card grid comes by its course: switching, downloading and loading it.

#include "app/study/StudyScene.h"

#include "platform/core/PerRun.h"
#include "ui/CourseInstaller.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/dialog/CourseSelectDialog.h"
#include "ui/dialog/WaitingDlg.h"
#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"
#include "utils/web/UserInfo.h"

namespace {

/// One more, and the child is offered another course.
constexpr int FAILURES_BORNE = 3;

/// Of the downloads that the grid starts on opening, in this run.
struct Failures {
    int _errorCount = 0;
};

CourseRow currentCourse()
{
    return RecordInfo::getInstance().getCurCourse().value_or(CourseRow());
}

/// True when the starter course was current and the list had a real one to go on to.
bool leaveStarterCourse()
{
    const QList<CourseRow> courses = RecordInfo::getInstance().getCourseList();
    const auto real = std::ranges::find(courses, false, &CourseRow::isStarter);
    if (!currentCourse().isStarter() || real == courses.end())
        return false;
    CourseSelectDialog::switchTo(real->id);
    return true;
}

bool isChoice(const CustomEvent& exit)
{
    return exit.info(CourseSelectDialog::NO_CHOICE) != CourseSelectDialog::NO_CHOICE;
}

} // namespace

void StudyScene::prepareCourse()
{
    const bool hasSwitched = leaveStarterCourse();
    const CourseRow course = currentCourse();
    if (CourseInstaller::needOf(course) != CourseInstaller::Need::Nothing)
        CourseInstaller::renew(*this, course, owned([this](bool isThere) { exitDownload(isThere); }));
    else if (hasSwitched)
        loadDatas();
    else
        init();
}

void StudyScene::exitDownload(bool isThere)
{
    if (isThere) {
        loadDatas();
        return;
    }
    int& failures = perRun<Failures>()._errorCount;
    if (++failures <= FAILURES_BORNE) {
        endScene();
        return;
    }
    failures = 0;
    Global::alert("此课程暂时无法下载，您可以切换到其它课程");
    const auto choice = make<CourseSelectDialog>();
    listen(*choice, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) { exitSelect(e); });
    choice->startScene();
}

void StudyScene::exitSelect(const CustomEvent& e)
{
    if (isChoice(e))
        fetchChosenCourse([this] { loadDatas(); });
    else
        endScene();
}

void StudyScene::chooseCourse()
{
    _bSwipeEnable = false;
    const auto choice = make<CourseSelectDialog>();
    listen(*choice, CustomEvent::EXIT_SCENE, [this](const CustomEvent& e) { exitSelectCourse(e); });
    choice->popUpScene(this);
}

void StudyScene::exitSelectCourse(const CustomEvent& e)
{
    if (isChoice(e))
        fetchChosenCourse([this] { onSwitchCourse(); });
    else
        _bSwipeEnable = true;
}

void StudyScene::fetchChosenCourse(const Action& fetched)
{
    _total = 0; // The page on the screen is the old course's, and must not be remembered for the new one.
    const CourseRow course = currentCourse();
    if (AppFile::isExistCourse(course.id)) {
        fetched();
        return;
    }
    CourseInstaller::download(*this, course, owned([this, fetched](bool isThere) {
        if (isThere)
            fetched();
        else
            endScene();
    }));
}

void StudyScene::loadDatas()
{
    reload("加载数据中...", "加载数据失败", [this] { init(); });
}

void StudyScene::onSwitchCourse()
{
    reload("数据加载中...", "加载课程数据失败", [this] {
        if (!readDeck())
            return;
        _bSwipeEnable = true;
        _cells->forgetCards();
        updateTitle();
        update(true);
    });
}

void StudyScene::reload(const QString& waitingText, const QString& failureText, const Action& loaded)
{
    const auto completed = [this, loaded] {
        WaitingDlg::hide();
        // What was studied on other devices loses its badge as soon as the server has told.
        Global::__userInfo->initStudyRecord(owned([this] { update(); }));
        loaded();
    };
    const auto failed = [this, failureText] {
        WaitingDlg::hide();
        endScene();
        Global::alert(failureText);
    };
    WaitingDlg::show(*this, waitingText, makeSymbol("LoadingPic"));
    if (!Global::__userInfo->loadDatas(owned(completed), owned(failed)))
        failed();
}
