/*
 * Builds the paths and addresses of what the app stores or fetches, and deletes from that storage.
 * Stored files lie below one root folder, chosen by platform. A course's three files are chosen by
 * its id, from the install folder or the course's own folder, and isExistCourse() checks the same
 * paths that the getters return.
 */
#include "utils/storage/AppFile.h"

#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "ui/Global.h"
#include "utils/pack/CoursePackage.h"
#include "utils/pack/DataPackUtil.h"
#include "utils/store/AppRuningInfo.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"

#include <QDir>
#include <QUrl>

namespace {

/// In the order of coursePackage::FILES.
constexpr std::array BUILT_IN_COURSE{"data/zi.db", "data/card/card.bin", "data/card/card_image.bin"};
// The values index both BUILT_IN_COURSE and coursePackage::FILES, so all three must keep one
// order: DataPack is 1, which is card.bin in both.
enum CourseFile { Database, DataPack, ImagePack };

QString courseFile(int courseId, CourseFile file)
{
    if (courseId <= CourseRow::STARTER_ID)
        return Device::get().installedFile(BUILT_IN_COURSE[file]);
    return AppFile::getCourseFolder(courseId) + '/' + coursePackage::FILES[file];
}

/// One path segment, whatever `name` holds.
QString harmless(const QString& name)
{
    // Encoding turns "a/b" into "a%2Fb" but leaves dots alone, so a leading dot gets a "%" put
    // before it: ".." becomes "%..".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name));
    return encoded.isEmpty() || encoded.startsWith('.') ? '%' + encoded : encoded;
}

} // namespace

QString AppFile::getAppRoot()
{
    return (Global::isIos() ? Device::get().cacheFolder() : Device::get().documentsFolder()) + "/drov";
}

QString AppFile::getEncPath(bool server, int ver)
{
    if (!server)
        return getAppRoot() + "/enc/";
    return ver == 0 ? Global::VIDEO2_URL_ROOT : Global::VIDEO4_URL_ROOT;
}

QString AppFile::getEncFile(const QString& enc)
{
    return getEncPath() + harmless(enc) + ".enc";
}

QString AppFile::getEncUrl(const QString& enc, int ver)
{
    return getEncPath(true, ver) + harmless(enc) + ".enc";
}

QString AppFile::getSwfPath()
{
    return getAppRoot() + "/swf/";
}

QString AppFile::getSwfFile(const QString& url)
{
    // Only the part after the last "/" counts, so "x/y/a.swf" is cached as "a.swf".
    return getSwfPath() + harmless(url.section('/', -1));
}

QString AppFile::getApkPath()
{
    return getAppRoot() + "/drov.apk";
}

QString AppFile::getCardStoryFile(int cardId)
{
    const auto course = RecordInfo::getInstance().getCurCourse();
    // Card 12 of course 3 gives "3_12.mp3".
    return getAppRoot() + QString("/story/%1_%2.mp3").arg(course ? QString::number(course->id) : "default").arg(cardId);
}

QString AppFile::getCalendarFile(const QString& date)
{
    return getAppRoot() + "/calendar/" + harmless(date) + ".png";
}

QString AppFile::getCardDownloadPath(int courseId)
{
    return getAppRoot() + QString("/data/card_%1.bin").arg(courseId);
}

QString AppFile::getCourseFolder(int courseId)
{
    return getAppRoot() + "/data/" + QString::number(courseId);
}

QString AppFile::getCardDBPath(int courseId)
{
    return courseFile(courseId, Database);
}

QString AppFile::getCardDataPath(int courseId)
{
    return courseFile(courseId, DataPack);
}

QString AppFile::getCardIconPath(int courseId)
{
    return courseFile(courseId, ImagePack);
}

bool AppFile::isExistCourse(int courseId)
{
    return coursePackage::isReadable(
        {courseFile(courseId, Database), courseFile(courseId, DataPack), courseFile(courseId, ImagePack)});
}

void AppFile::deleteCardData(int courseId)
{
    // The packs, and what CardInfo holds, are dropped whichever course is passed.
    DataPackUtil::close();
    DataPackUtil::unload();
    CardInfo::unload();
    deleteDir(getCourseFolder(courseId));
}

bool AppFile::deleteDir(const QString& path)
{
    QDir folder(path);
    // QDir takes an empty path for the current folder, which must not be deleted by mistake.
    return !path.isEmpty() && folder.exists() && folder.removeRecursively();
}

void AppFile::deleteTempFileAll()
{
    deleteDir(getAppRoot() + "/temp");
}

bool AppFile::clrCacheFile()
{
    AppRuningInfo::getRuningInfo().release(); // Its next use opens a new file.
    deleteDir(getAppRoot());
    // Asks the disk, because deleteDir() is also false for a root that never existed, and that
    // counts as success here.
    return !QFileInfo::exists(getAppRoot());
}
