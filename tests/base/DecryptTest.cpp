/*
 * Checks both directions of the cipher with a small key: the first byte of a file names the mode,
 * the rest is the movie.
 */
#include "Decrypt.h"

#include <gmock/gmock.h>

namespace {

/// The key begins 30 10 20.
Deployment smallCipher()
{
    // The sort table picks positions 2, 0 and 1 of the password, which gives 30 10 20.
    Deployment deployment;
    deployment.setValue("video/keySortTable", "020001");
    deployment.setValue("video/passwordTable", "102030");
    deployment.setValue("video/site", "2");
    deployment.setValue("video/extent", "3");
    deployment.setValue("video/depth", "2");
    return deployment;
}

} // namespace

TEST(Decrypt, EachModeWalksTheKeyInItsOwnWay)
{
    const QByteArray movie = QByteArray::fromHex("01010101010101");
    for (const char* hex : {"01 21212121212121", "02 31112131112131", "03 31311111212131", "00 01010101010101",
                            "04 01010101010101", "81 01010101010101"}) {
        const QByteArray file = QByteArray::fromHex(hex);
        // As a qint8, 81 is negative. Like 00 and 04 it leaves the movie bytes unchanged.
        EXPECT_EQ(Decrypt::fileOf(movie, static_cast<qint8>(file.front()), smallCipher()), file) << hex;
        EXPECT_EQ(Decrypt::movieOf(file, smallCipher()), movie) << hex;
    }
}

TEST(Decrypt, CopesWithEmptyFilesAndMissingSettings)
{
    EXPECT_TRUE(Decrypt::movieOf({}, smallCipher()).isEmpty());
    EXPECT_TRUE(Decrypt::movieOf("\1", smallCipher()).isEmpty());
    // Without settings there is no key, so even mode 3 only strips the first byte.
    EXPECT_EQ(Decrypt::movieOf("\3xyz", {}), "xyz");
}
