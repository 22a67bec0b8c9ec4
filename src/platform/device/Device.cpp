/*
 * Answers questions about the machine and passes addresses and files to the desktop. The
 * constructor fills empty options with defaults, and later calls rely on that. The storage,
 * documents and cache folders come from one helper that prefers the home option to the standard
 * places, and installationId() keeps its file in the storage folder.
 */
#include "platform/device/Device.h"

#include "platform/core/Files.h"
#include "platform/core/Trace.h"
#include "platform/net/Http.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QUuid>

#ifdef DROV_WITH_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#endif

namespace {

// With the home "/tmp/a" and "cache" the result is "/tmp/a/cache". The folder is only named here,
// not created.
QString folder(const QString& home, const char* belowHome, QStandardPaths::StandardLocation standard)
{
    return home.isEmpty() ? QStandardPaths::writableLocation(standard) : QDir(home).absoluteFilePath(belowHome);
}

// Android runs on a Linux kernel too, so the product type is asked as well to keep it from being
// reported as "linux".
QString nativeSystem()
{
    // Not the distribution's name, which may hold "ios" anywhere in it.
    const bool isDesktopLinux = QSysInfo::kernelType() == "linux" && QSysInfo::productType() != "android";
    return isDesktopLinux ? "linux" : QSysInfo::productType();
}

} // namespace

Device::Device(Options options) : _options(std::move(options))
{
    if (_options.installFolder.isEmpty())
        _options.installFolder = QCoreApplication::applicationDirPath();
    if (_options.system.isEmpty())
        _options.system = nativeSystem();
}

QString Device::installedFile(const QString& path) const
{
    return QDir(_options.installFolder).absoluteFilePath(path);
}

QString Device::storageFolder() const
{
    return folder(_options.home, "storage", QStandardPaths::AppDataLocation);
}

QString Device::documentsFolder() const
{
    return folder(_options.home, "documents", QStandardPaths::DocumentsLocation);
}

QString Device::cacheFolder() const
{
    return folder(_options.home, "cache", QStandardPaths::CacheLocation);
}

std::optional<Device::DiskSpace> Device::diskSpace(const QString& path)
{
    QFileInfo existing(path);
    // A path that does not exist yet has no disk to ask about, so this climbs to the nearest
    // existing folder: for /data/new/file with only /data present it stops at /data.
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    const QStorageInfo disk(existing.absoluteFilePath());
    if (!disk.isValid() || disk.blockSize() <= 0)
        return std::nullopt;
    // Whole blocks only: 10000 bytes in blocks of 4096 count as 2.
    return DiskSpace{disk.blockSize(), disk.bytesTotal() / disk.blockSize(), disk.bytesAvailable() / disk.blockSize()};
}

bool Device::isOnMobileNetwork()
{
    // Without a loaded backend instance() is null, so the load has to come first and succeed.
    return QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium) &&
           QNetworkInformation::instance()->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
}

QString Device::installationId() const
{
    const QString path = storageFolder() + "/installation-id";
    // A missing file and text that is no UUID both give a null id, which leads to a new one.
    QUuid id = QUuid::fromString(QString::fromLatin1(files::read(path).value_or(QByteArray())));
    if (id.isNull()) {
        id = QUuid::createUuid();
        files::write(path, id.toByteArray());
    }
    return id.toString(QUuid::WithoutBraces);
}

bool Device::openWebAddress(const QString& url)
{
    if (!Http::isWebAddress(url))
        return false;
    trace("open", url);
    return QDesktopServices::openUrl(QUrl(url));
}

bool Device::openFile(const QString& path)
{
    trace("open", path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Device::keepScreenAwake()
{
    // The exchange comes first, so whatever follows is tried only at the first call.
    if (std::exchange(_isKeptAwake, true) || QGuiApplication::platformName() == "offscreen")
        return;
#ifdef DROV_WITH_DBUS
    // The desktop lifts the request by itself when this process leaves the bus.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        const QString service = "org.freedesktop.ScreenSaver";
        auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
        // The call does not wait for the reply, so a slow or absent service does not hold up the
        // program.
        QDBusConnection::sessionBus().asyncCall(request << QCoreApplication::applicationName()
                                                        << "A lesson is running");
    }
#endif
}
