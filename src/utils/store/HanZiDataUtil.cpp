/*
 * Looks up a character's strokes and its basic dictionary entry in a database installed with the
 * app. Callers go through getInstance(), which opens the file read-only on demand; if that fails,
 * lookups find nothing and the next call tries again.
 */
#include "utils/store/HanZiDataUtil.h"

#include "platform/core/PerRun.h"
#include "platform/device/Device.h"

HanZiDataUtil& HanZiDataUtil::getInstance()
{
    auto& store = perRun<HanZiDataUtil>();
    if (!store.isOpen())
        store.open(Device::get().installedFile("data/strokes.db"), Mode::ReadOnly);
    return store;
}

std::optional<StrokesRow> HanZiDataUtil::getStrokeByHZ(const QString& hz) const
{
    return firstOf(queryColumn("*", "strokes", "hanzi = ?", {hz}), [](const Row& row) {
        return StrokesRow{row["id"].toInt(), row["hanzi"].toString(), row["strokes_nums"].toInt(),
                          row["point"].toString()};
    });
}

std::optional<JichuRow> HanZiDataUtil::getHzBaseByHZ(const QString& hz) const
{
    return firstOf(queryColumn("*", "jichu", "hanzi = ?", {hz}), [](const Row& row) {
        const auto text = [&](const char* column) { return row[column].toString(); };
        // Filled by position, so the columns must stay in the order of JichuRow's fields.
        return JichuRow{text("hanzi"), text("pinyin"), text("bushou"), text("jiegou"),
                        text("bihua"), text("cizu"),   text("bs_char")};
    });
}
