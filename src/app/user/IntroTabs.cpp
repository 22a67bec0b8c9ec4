/*
 * Runs the series and brand tabs: turns their pages, plays the server movies that two of the pages
 * hold, and starts the videos and sounds behind their buttons. Turning a page first stops both
 * movies, then moves the nested clip to the page's frame, and only then looks up what lies on that
 * frame. A movie's view is built on the first visit to its page and played again on later ones.
 * The owning page stops the views when it is paused and unloads them when it ends.
 */
#include "app/user/IntroTabs.h"

#include "app/user/UserPage.h"
#include "com/velmo/videoplay/VideoExtension.h"
#include "ui/Global.h"
#include "ui/video/SwfSprite.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/storage/ChannelUtil.h"

/// A movie of the server, and how its page shows it.
struct IntroTabs::Screening {
    QString url;
    // Handed on inverted, as the last argument of the view's load.
    bool isCached = false;
    /// A tap on it fills the screen, as a toast says once it has loaded.
    bool canFillScreen = false;
};

namespace {

// Page numbers are also frame numbers of the nested clip, so they count from 1.
constexpr int VERSION_PAGE = 1;
constexpr int SERIES_MOVIE_PAGE = 2;
constexpr int BRAND_MOVIE_PAGE = 1;
constexpr int FEEDBACK_PAGE = 5;

/// The N of a button named `prefix`N; 0 for any other name.
int pageOf(const QString& name, const QString& prefix)
{
    // "seriesPage3" gives 3. A remainder that is no number gives 0 as well, which works as "no
    // page" because pages start at 1.
    return name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : 0;
}

} // namespace

void IntroTabs::showSeriesPage(int number)
{
    // A sound started from a button on these tabs would otherwise run on into the next page.
    SoundPlayer::stopSound();
    const auto pages = turnTo("fontIntro", number);
    if (number == VERSION_PAGE)
        showVersion(*pages->child<TextField>("version"));
    else if (number == SERIES_MOVIE_PAGE)
        screen({.url = Global::HML_VIDEO_URL, .isCached = true, .canFillScreen = true}, _seriesView,
               *pages->child("mc"));
}

void IntroTabs::showBrandPage(int number)
{
    const auto pages = turnTo("brandIntro", number);
    if (number == BRAND_MOVIE_PAGE)
        screen({.url = Global::LM_VIDEO1_URL}, _brandView, *pages->child("mc"));
    else if (number == FEEDBACK_PAGE)
        _page.openFeedback(false);
}

Ref<Clip> IntroTabs::turnTo(const QString& pages, int number)
{
    stopMovies();
    // Remembered so that UserPage can show the same page again when it resumes.
    _pageNumber = number;
    auto clip = _page.movie().child<Clip>(pages);
    clip->stopAt(number);
    return clip;
}

void IntroTabs::showVersion(TextField& label)
{
    label.setText('v' + Global::appVersion());
    label.setPointerMode(PointerMode::Whole);
    _channelToast = _page.listen(label, Pointer::DoubleClick,
                                 [] { Global::alert(ChannelUtil::channelId + ", " + ChannelUtil::channelName); });
}

void IntroTabs::screen(const Screening& screening, Ref<SwfSprite>& view, Node& area)
{
    // The view is a reference to the tab's own member, so what is opened here is found again on
    // the next visit and not fetched twice.
    if (!view)
        view = openView(screening, area.localBounds().size().toSize());
    view->play();
    // While the view fills the screen it lies in another parent, and adding it here would pull it
    // out. That can arise when the page resumes.
    if (!view->isFull())
        area.addChild(view);
}

Ref<SwfSprite> IntroTabs::openView(const Screening& screening, QSize size)
{
    auto view = make<SwfSprite>(size.width(), size.height());
    view->setPointerMode(PointerMode::Whole);
    if (screening.canFillScreen) {
        // On the movie, since the full-screen dialog takes the view's taps itself.
        _page.listen(_page.movie(), Pointer::Click, [shown = view.get()](const PointerEvent& e) {
            // The movie hears taps on everything inside it, so the target has to be compared.
            if (e.target == shown)
                shown->swfFull();
        });
    }

    // Holds a plain pointer, since the callback belongs to the view and a counted reference would
    // make the view keep itself alive.
    const auto arrived = [shown = view.get(), screening](bool isLoaded) {
        if (!shown->isOnStage())
            shown->stop(); // Its page has been left meanwhile.
        else if (isLoaded && screening.canFillScreen)
            Global::alert("点击视频可以全屏观看");
    };
    view->load(screening.url, view->owned(arrived), !screening.isCached);
    return view;
}

void IntroTabs::clicked(const QString& name)
{
    // A result of 0 means that the name is no such button, and the next test is tried.
    if (const int series = pageOf(name, "seriesPage"))
        showSeriesPage(series);
    else if (const int brand = pageOf(name, "brandPage"))
        showBrandPage(brand);
    else if (name == "brandIdea")
        VideoExtension::getInstance().PlayVideo(Global::LM_VIDEO2_MP4_URL);
    else if (name == "brandActivity")
        VideoExtension::getInstance().PlayVideo(Global::LM_VIDEO3_MP4_URL);
    else if (name == "sound01" || name == "sound_people01")
        SoundPlayer::playSound("data/sound/tpn_sound.mp3");
    else if (name == "sound02" || name == "sound_people02")
        SoundPlayer::playSound("data/sound/kofa_sound.mp3");
}

bool IntroTabs::isPlaying() const
{
    return (_brandView && _brandView->isPlaying()) || (_seriesView && _seriesView->isPlaying());
}

void IntroTabs::stopMovies()
{
    // Either view is null until its page has been shown. Stopping keeps the view, so that it can
    // play again.
    for (const auto& view : {_brandView, _seriesView}) {
        if (view)
            view->stop();
    }
}

void IntroTabs::releaseMovies()
{
    for (const auto& view : {_brandView, _seriesView}) {
        if (view)
            view->unload();
    }
}
