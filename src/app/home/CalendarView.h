#pragma once

#include "platform/movie/Clip.h"
#include "ui/widget/FocusRing.h"

/// The calendar's pages and buttons. It is a portrait page that lies on its side on the stage, to be read
/// with the device turned a quarter clockwise; all within it is placed as seen then.
class CalendarView : public Node {
public:
    /// The names of what can be tapped.
    static constexpr const char* PAGE = "page";
    static constexpr const char* EARLIER = "earlier";
    static constexpr const char* LATER = "later";
    static constexpr const char* PLAY = "play";
    static constexpr const char* BACK = "back";

    CalendarView();

    /// Slides a page in, from the right for a later day. A null picture gives an empty page.
    void turnTo(const QImage& picture, bool isLater, const Callback<>& arrived);
    /// Until the first page a loading animation shows in any case.
    void showLoading(bool isLoading);

    void offerEarlier(bool offered) { _earlier->setVisible(offered); }
    bool offersEarlier() const { return _earlier->isVisible(); }
    void offerLater(bool offered) { _later->setVisible(offered); }
    /// The play button then wears the ring, for Enter plays the video.
    void offerVideo(bool offered);
    bool offersVideo() const { return _isVideoOffered; }

private:
    Ref<Node> _pages;
    Ref<Node> _page;
    Ref<Node> _arrows;
    Ref<Clip> _earlier;
    Ref<Clip> _later;
    Ref<Clip> _play;
    Ref<Clip> _firstLoading;
    Ref<Clip> _laterLoading;
    bool _isVideoOffered = false;
    Ref<FocusRing> _focusRing = make<FocusRing>();
};
