#pragma once

#include "platform/movie/Clip.h"

class UserPage;

/// The user centre's first tab: the account's fields, and the settings that a parent makes for the child.
/// Its callbacks belong to the page.
class AccountTab {
public:
    explicit AccountTab(UserPage& page) : _page(page) {}

    /// For each time that the movie has come to the tab's frame.
    void setUp();
    void showAccount();
    void clicked(const QString& name);

private:
    struct Contact;

    void showField(const QString& row, const QString& text);
    void showContact(const Contact& contact);
    void showModes();
    void showChoice(const QStringList& clips, int chosen);
    void showGuideSwitch();
    void showFrame(const QString& clip, int frame);

    void confirmLogOut();
    void chooseStudyTime(int mode);
    void choosePacing(int mode);
    void toggleGuides();
    void clearCache();

    UserPage& _page;
};
