#pragma once

#include "platform/movie/Clip.h"

class SwfSprite;
class TextField;
class UserPage;

/// The user centre's series and brand tabs: six pages each, of which one plays a movie from the server.
/// The two share one page number. A movie is fetched when first needed and kept for the rest of the visit.
class IntroTabs {
public:
    explicit IntroTabs(UserPage& page) : _page(page) {}

    /// Each needs the movie to be on its tab's frame.
    void showSeriesPage(int number);
    void showBrandPage(int number);
    int pageNumber() const { return _pageNumber; }

    void clicked(const QString& name);

    bool isPlaying() const;
    void stopMovies();
    void releaseMovies();

private:
    struct Screening;

    Ref<Clip> turnTo(const QString& pages, int number);
    void showVersion(TextField& label);
    void screen(const Screening& screening, Ref<SwfSprite>& view, Node& area);
    Ref<SwfSprite> openView(const Screening& screening, QSize size);

    UserPage& _page;
    int _pageNumber = 1;
    Ref<SwfSprite> _seriesView;
    Ref<SwfSprite> _brandView;
    Task _channelToast;
};
