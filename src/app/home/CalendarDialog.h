#pragma once

#include "app/home/CalendarView.h"
#include "entity/HzCalendarInfo.h"
#include "ui/BaseScene.h"
#include "utils/download/DLFile.h"

/// One character a day, from the server's day backwards. Days and pictures that have been seen once are kept,
/// and open without the network.
class CalendarDialog : public BaseScene {
public:
    /// The setting that holds the server day on which the calendar was last opened.
    static constexpr const char* LAST_OPENED_KEY = "calendar_maxtime";

    void keyHandle(const KeyEvent& e) override;

protected:
    void load() override;
    void unload() override;

private:
    void clickHandle(const PointerEvent& e);
    void swipeHandle(const PointerEvent& e);
    /// To an earlier day, and to a later one.
    void swipeLeft();
    void swipeRight();

    void show(const QString& day);
    void getHzCalendar(const QString& day);
    void getComplete(const QString& day, bool isFetched);
    void downloadPicture(const HzCalendarInfo& info);
    void showCalendar(const HzCalendarInfo& info);

    void playHzSound() const;
    void playVideo();

    Ref<CalendarView> _view;
    DLFile _download;
    /// The request or the reading of a picture that is under way.
    Task _pending;

    QString _curtime;
    QString _maxTime;
    /// The character of the page in view.
    QString _hz;
    /// The last turn went to a later day.
    bool _rightIn = true;
    bool _loading = false;
};
