#pragma once

#include <QString>

/// Knows where downloads and caches lie, and deletes them. All paths are native; folders appear when written to.
/// A name from a server or a database is made harmless here, so it cannot lead out of its folder.
class AppFile {
public:
    AppFile() = delete;

    static QString getAppRoot();

    /// The cache folder of the character videos, or with `server` their address for that video version. Ends in "/".
    static QString getEncPath(bool server = false, int ver = 0);
    /// Where the video named `enc` is cached, and where it comes from.
    static QString getEncFile(const QString& enc);
    static QString getEncUrl(const QString& enc, int ver);
    /// The cache folder of remote movies. Ends in "/".
    static QString getSwfPath();
    /// Where the movie at that address is cached.
    static QString getSwfFile(const QString& url);
    static QString getApkPath();
    /// Of a card of the current course.
    static QString getCardStoryFile(int cardId);
    static QString getCalendarFile(const QString& date);

    // A course's files. The starter course's are the built-in ones.

    static QString getCardDownloadPath(int courseId);
    static QString getCourseFolder(int courseId);
    static QString getCardDBPath(int courseId);
    static QString getCardDataPath(int courseId);
    static QString getCardIconPath(int courseId);
    /// Whether all three files are there and read as a course. One whose files do not counts as missing, so that
    /// it is fetched again.
    static bool isExistCourse(int courseId);
    /// Lets go of the current course's data, then deletes that course's folder.
    static void deleteCardData(int courseId);

    /// False when the folder does not exist or cannot be deleted.
    static bool deleteDir(const QString& path);
    static void deleteTempFileAll();
    /// Deletes the whole storage root. False when some of it remains.
    static bool clrCacheFile();
};
