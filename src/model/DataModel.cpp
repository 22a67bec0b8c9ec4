/*
 * Holds one pack file in memory, filled by a background read, and cuts single blobs out of it by
 * number.
 */
#include "model/DataModel.h"

#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "utils/pack/PackFormat.h"

void DataModel::load(const QString& path, const Callback<bool>& complete)
{
    // Cancels an earlier read too, which could otherwise finish later and replace the newer bytes.
    unload();
    files::readLater(Device::get().installedFile(path), owned([this, complete](const std::optional<QByteArray>& bytes) {
                         _bytes = bytes.value_or(QByteArray());
                         complete(bytes.has_value());
                     }));
}

void DataModel::unload()
{
    cancelAll();
    _bytes.clear();
}

QByteArray DataModel::getDataById(int id) const
{
    return pack::blob(_bytes, id);
}
