/*
 * Checks geohash names against known ones, and the distances between the places they stand for.
 */
#include "platform/device/Geohash.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

TEST(Geohash, NamesPlacesAndMeasuresBetweenThem)
{
    EXPECT_EQ(geohash::encode(57.64911, 10.40744), "u4pruydq");
    EXPECT_EQ(geohash::encode(-90, -180, 3), "000");

    // A hundredth of a degree of latitude is 1,112 metres.
    const QString here = geohash::encode(39.90, 116.40, 10);
    EXPECT_NEAR(geohash::distance(here, geohash::encode(39.91, 116.40, 10)), 1112, 2);
    // Geohash digits leave out the letter a, so wx4a is as unreadable as the Chinese text.
    for (const QString& other : {here, QString(), QString("wx4a"), QString("北京")})
        EXPECT_EQ(geohash::distance(here, other), 0);
}
