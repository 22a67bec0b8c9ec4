#pragma once

#include "utils/store/SqliteUtil.h"

/// Where the segments of each character video begin and end, as last downloaded.
class LujingModel : public SqliteUtil {
public:
    static constexpr const char* DB_PATH = "lujing.db";
    static constexpr const char* LUJING_TABLE = "hzlujing";

    /// Without a downloaded file it finds nothing, even once one has arrived.
    LujingModel();

    /// Fetches the file in the background. A failure is silent and leaves the old one.
    static void download();

    /// Times in milliseconds joined by ","; empty when there are none.
    QString getHzLujing(const QString& hz) const;
};
