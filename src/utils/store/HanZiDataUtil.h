#pragma once

#include "entity/Rows.h"
#include "utils/store/SqliteUtil.h"

/// Reads the built-in strokes database.
class HanZiDataUtil : public SqliteUtil {
public:
    /// Opens the file when it is not open, as after release().
    static HanZiDataUtil& getInstance();

    bool isInit() const { return isOpen(); }
    std::optional<StrokesRow> getStrokeByHZ(const QString& hz) const;
    std::optional<JichuRow> getHzBaseByHZ(const QString& hz) const;
};
