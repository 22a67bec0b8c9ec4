/*
 * Keeps up to two card packs in memory, each read in the background from the current course's path
 * and cut into items on demand. The course is looked up only when a read starts, so a pack held
 * from an earlier course stays until it is dropped or replaced.
 */
#include "utils/pack/DataPackUtil.h"

#include "platform/core/Files.h"
#include "platform/core/Owner.h"
#include "platform/core/PerRun.h"
#include "utils/pack/PackFormat.h"
#include "utils/storage/AppFile.h"
#include "utils/store/RecordInfo.h"

namespace {

class CardPack : private Owner {
public:
    bool read(const QString& path, const Callback<>& complete, const Callback<>& error)
    {
        if (!files::exists(path))
            return false;
        // The old bytes go before the new ones arrive, so items are empty in between.
        forget();
        _reading = files::readLater(path, owned([this, complete, error](const std::optional<QByteArray>& bytes) {
                                        // Stored before the callback runs, so that it can take
                                        // items at once; a failed read leaves the pack empty.
                                        _bytes = bytes.value_or(QByteArray());
                                        (bytes ? complete : error)();
                                    }));
        return true;
    }

    void forget()
    {
        _reading.cancel();
        _bytes.clear();
    }

    bool isInUse() const { return _reading.isActive() || !_bytes.isEmpty(); }
    QByteArray item(int card, int item) const { return pack::cardItem(_bytes, card, item); }

private:
    Task _reading;
    QByteArray _bytes;
};

// Separate types, since perRun is asked by type and the two packs must not share their bytes.
struct ImagePack : CardPack {};
struct DataPack : CardPack {};

int currentCourse()
{
    return RecordInfo::getInstance().getCurCourseId();
}

} // namespace

bool DataPackUtil::load(const Callback<>& complete, const Callback<>& error)
{
    return perRun<ImagePack>().read(AppFile::getCardIconPath(currentCourse()), complete, error);
}

bool DataPackUtil::open(const Callback<>& complete, const Callback<>& error)
{
    auto& pack = perRun<DataPack>();
    return !pack.isInUse() && pack.read(AppFile::getCardDataPath(currentCourse()), complete, error);
}

void DataPackUtil::unload()
{
    perRun<ImagePack>().forget();
}

void DataPackUtil::close()
{
    perRun<DataPack>().forget();
}

QByteArray DataPackUtil::unPackCardById(int cardId, int packid)
{
    return cardId < 1 ? QByteArray() : perRun<DataPack>().item(cardId - 1, packid);
}

QByteArray DataPackUtil::unPackImageById(int index, int packid)
{
    return perRun<ImagePack>().item(index, packid);
}
