/*
 * Answers questions about the device: its system, id, network and app packages. The system is read
 * from the device's description, and the Android answers come from devinfo, which is asked only
 * after that check. The id is searched for once and then kept in _uuid for the rest of the run.
 */
#include "ui/Global.h"

#include "com/velmo/devinfo/devinfo.h"
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "utils/storage/AppFile.h"

#include <QtEndian>

namespace {

constexpr const char* WINDOWS_ID = "6698-2152-605-6411263";
constexpr qsizetype LENGTH_BYTES = 2;

bool systemIs(const char* name)
{
    // Part of the description is enough, in upper or lower case: "Android 12" matches "android".
    return Device::get().systemDescription().contains(name, Qt::CaseInsensitive);
}

// The id file holds a 16-bit big-endian length and then that many bytes of UTF-8.

QString idFilePath()
{
    return AppFile::getAppRoot() + "/uuid.txt";
}

QString idIn(const QByteArray& file)
{
    // This must precede the length, which reads two bytes. The bytes 00 03 61 62 63 give "abc";
    // with the last one missing, 4 < 2 + 3 and the id is empty.
    if (file.size() < LENGTH_BYTES)
        return {};
    const qsizetype length = qFromBigEndian<quint16>(file.constData());
    return file.size() < LENGTH_BYTES + length ? QString() : QString::fromUtf8(file.mid(LENGTH_BYTES, length));
}

QByteArray idFileFor(const QString& id)
{
    const QByteArray text = id.toUtf8();
    QByteArray length(LENGTH_BYTES, 0);
    // The length counts UTF-8 bytes, not characters, and has to fit 16 bits.
    qToBigEndian(static_cast<quint16>(text.size()), length.data());
    return length + text;
}

QString findAndroidId()
{
    if (QString stored = Global::getValue("uuid").toString(); !stored.isEmpty())
        return stored;
    // The file is the second copy, for when the settings have no id. If it can be read, the search
    // ends here, whatever idIn() makes of it.
    if (const auto file = files::read(idFilePath()))
        return idIn(*file);

    QString id = devinfo::getInstance().getPhoneInfo().value_or(QJsonObject())["UUID"].toString();
    // An empty id is not stored, so _uuid stays empty too and the next getUUId() asks the device
    // again.
    if (!id.isEmpty()) {
        Global::setValue("uuid", id);
        files::write(idFilePath(), idFileFor(id));
    }
    return id;
}

} // namespace

bool Global::isIos()
{
    return systemIs("ios");
}

bool Global::isAndroid()
{
    return systemIs("android");
}

bool Global::isWindows()
{
    return systemIs("windows");
}

QString Global::getUUId()
{
    if (_uuid.isEmpty() && isWindows()) {
        _uuid = WINDOWS_ID;
        setValue("uuid", _uuid);
    } else if (_uuid.isEmpty() && isAndroid()) {
        _uuid = findAndroidId();
    }
    return _uuid;
}

bool Global::isWifi()
{
    // Other systems count as being on Wifi, so callers that insist on it can go on there.
    if (!isAndroid())
        return true;
    const int type = devinfo::getInstance().getNetStatus();
    return type == devinfo::NET_WIFI || type == devinfo::NET_WIFI_AND_MOBILE;
}

void Global::installApp(const QString& appFile)
{
    if (!isAndroid())
        return;
    devinfo::getInstance().installApk(files::nativePath(appFile));
    // Shown as soon as the package is handed over; it tells nothing of the outcome.
    alert("正在安装....");
}

QString Global::getApkVersion(const QString& apkFile)
{
    return isAndroid() ? devinfo::getInstance().getApkVersion(files::nativePath(apkFile)) : QString();
}

void Global::keepAwake(bool bOffOn)
{
    if (bOffOn)
        Device::get().keepScreenAwake();
}
