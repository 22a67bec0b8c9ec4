#pragma once

#include "utils/store/SqliteUtil.h"

/// A counter's column. It can only be made from a literal, because its name goes into statements.
struct UsageColumn {
    consteval UsageColumn(const char* literal) : name(literal) {}
    const char* name;
};

/// The usage statistics: for each day, how often each activity was opened and for how many seconds.
class AppRuningInfo : public SqliteUtil {
public:
    using Column = UsageColumn;

    static constexpr const char* DB_PATH = "runinfo_v2.db";
    static constexpr const char* APP_RUNINFO_TABLE = "appruninfo";

    /// Opens the file when it is not open, as after the cache was cleared.
    static AppRuningInfo& getRuningInfo();

    static constexpr Column START_COUNT{"app_c"};
    static constexpr Column RUNING_TIMES{"app_t"};
    static constexpr Column XYX_1_TIME{"xyx1_t"};
    static constexpr Column XYX_1_COUNT{"xyx1_c"};
    static constexpr Column XYX_2_TIME{"xyx2_t"};
    static constexpr Column XYX_2_COUNT{"xyx2_c"};
    static constexpr Column BYB1_TIME{"byb1_t"};
    static constexpr Column BYB1_COUNT{"byb1_c"};
    static constexpr Column BYB2_TIME{"byb2_t"};
    static constexpr Column BYB2_COUNT{"byb2_c"};
    static constexpr Column LYL_TIME{"lyl_t"};
    static constexpr Column LYL_COUNT{"lyl_c"};
    static constexpr Column WYW_1_TIME{"wyw1_t"};
    static constexpr Column WYW_1_COUNT{"wyw1_c"};
    static constexpr Column WYW_2_TIME{"wyw2_t"};
    static constexpr Column WYW_2_COUNT{"wyw2_c"};
    static constexpr Column WYW_3_TIME{"wyw3_t"};
    static constexpr Column WYW_3_COUNT{"wyw3_c"};
    static constexpr Column WYW_4_TIME{"wyw4_t"};
    static constexpr Column WYW_4_COUNT{"wyw4_c"};
    static constexpr Column USER_CENTER_TIME{"user_t"};
    static constexpr Column USER_CENTER_COUNT{"user_c"};
    static constexpr Column CAlENDAR_TIME{"cal_t"};
    static constexpr Column CAlENDAR_COUNT{"cal_c"};

    /// An activity opens: counts it and restarts the shared stopwatch.
    static void countOpening(Column count);
    /// An activity closes: adds the stopwatch's seconds.
    static void countSeconds(Column time);

    /// Adds `value` to today's counter.
    void setInfo(Column key, int value);
    int getInfoByKey(Column key) const;
    Rows getInfoAll(bool isNotToday = true) const;
    /// The dates of the last few days are kept, or the two questions below could never be true after an upload.
    void delInfoAll(bool isNotToday = true);

    /// The app was opened on each of the three days ending today, and not on the day before those.
    bool isLoginThree() const;
    /// The child is back after two or more days away.
    bool isNotLoginTwo() const;

    /// The days before today as a JSON array, in Base64 when `encode` is set; empty when there are none.
    QString toString(bool encode = true) const;

private:
    void createTable();
    int daysUsedAfter(const QString& day) const;
    int daysUsedOfLast(int days) const;
};
