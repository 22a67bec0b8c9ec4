#include "utils/storage/AppFile.h"

#include "platform/device/Device.h"
#include "ui/Global.h"

#include <QDir>

QString AppFile::getAppRoot()
{
    return (Global::isIos() ? Device::get().cacheFolder() : Device::get().documentsFolder()) + "/drov";
}

bool AppFile::deleteDir(const QString& path)
{
    QDir folder(path);
    return !path.isEmpty() && folder.exists() && folder.removeRecursively();
}

void AppFile::deleteTempFileAll()
{
    deleteDir(getAppRoot() + "/temp");
}
