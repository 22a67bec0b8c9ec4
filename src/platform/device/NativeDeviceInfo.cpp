/*
 * Answers calls by name, with compact JSON text or an empty string. The phone and disk answers
 * need the Device service to be running; the others use only its static functions.
 */
#include "platform/device/NativeDeviceInfo.h"

#include "platform/device/Device.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString toText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

/// A desktop has no SIM and no phone number, and its hardware addresses are nobody's business.
QString phoneInfo()
{
    const QString id = Device::get().installationId();
    QJsonObject info{{"UUID", id},
                     {"UUID_new", id},
                     {"Build_MODEL", QSysInfo::currentCpuArchitecture()},
                     {"Build_BRAND", QSysInfo::productType()}};
    // These keys are sent with an empty text rather than left out.
    for (const char* key : {"WIFIMac", "DeviveId", "SimSerial", "AndroidId", "PhoneNumber", "Build_SERIAL"})
        info[key] = "";
    return toText(info);
}

// Gives the block figures for the disks under two folders, told apart by prefix, as in
// "sys_blockSize". If either disk cannot be read the whole answer is empty, so a reader never gets
// half of the figures.
QString diskSize()
{
    QJsonObject sizes;
    for (const auto& [prefix, folder] : {std::pair(QString("sys_"), Device::get().storageFolder()),
                                         std::pair(QString("sd_"), Device::get().documentsFolder())}) {
        const auto disk = Device::diskSpace(folder);
        if (!disk)
            return {};
        sizes[prefix + "blockSize"] = disk->blockSize;
        sizes[prefix + "blockCount"] = disk->blocks;
        sizes[prefix + "availCount"] = disk->freeBlocks;
    }
    return toText(sizes);
}

} // namespace

QString callNativeDeviceInfo(const QString& call, const QString& argument)
{
    constexpr int UNMETERED = 1;
    constexpr int MOBILE = 2;
    if (call == "getPhoneInfo")
        return phoneInfo();
    if (call == "getDiskSize")
        return diskSize();
    // The answer is {"type":2} on a mobile network and {"type":1} otherwise, also when the kind of
    // network is unknown.
    if (call == "getNetStatus")
        return toText({{"type", Device::isOnMobileNetwork() ? MOBILE : UNMETERED}});
    // The answer is empty whether or not the file could be opened.
    if (call == "installApk")
        Device::openFile(argument);
    return {};
}
