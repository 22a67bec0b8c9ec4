#include "base/Deployment.h"

#include <QSettings>

Deployment Deployment::read(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    Deployment deployment;
    for (const QString& key : file.allKeys()) // Qt takes a value with commas for a list.
        deployment.setValue(key, file.value(key).toStringList().join(','));
    return deployment;
}
