#pragma once

#include "model/DataModel.h"
#include "platform/core/PerRun.h"

/// One blob for each character, under the character's id in HzModel.
template <class Pack>
class HzData {
public:
    static void load(const Callback<bool>& complete = {}) { _dataModel().load(Pack::DATA_PATH, complete); }
    static void unload() { _dataModel().unload(); }
    static QByteArray getDataById(int id) { return _dataModel().getDataById(id); }

private:
    struct Model : DataModel {};
    static DataModel& _dataModel() { return perRun<Model>(); }
};

/// The characters' pictures.
struct HzImageData : HzData<HzImageData> {
    static constexpr const char* DATA_PATH = "data/hz_img.bin";
};

/// The characters' spoken sounds.
struct HzSoundData : HzData<HzSoundData> {
    static constexpr const char* DATA_PATH = "data/hz_voi.bin";
};
