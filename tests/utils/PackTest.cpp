/*
 * Builds small packages byte by byte, with offsets that fit or break the format, and checks what
 * the readers and the course unpacker make of them. The readers answer a bad index or offset with
 * an empty result. The unpacker answers with a Result and must leave the course folder as it was
 * unless the whole package holds up.
 */
#include "common/Tool.h"
#include "platform/core/Files.h"
#include "support/Rig.h"
#include "utils/pack/CoursePackage.h"
#include "utils/pack/PackFormat.h"

#include <QDir>
#include <QtEndian>

namespace {

template <class Number>
QByteArray numbers(std::initializer_list<Number> values)
{
    QByteArray bytes(static_cast<qsizetype>(values.size() * sizeof(Number)), 0);
    qToLittleEndian<Number>(values.begin(), std::ssize(values), bytes.data());
    return bytes;
}

} // namespace

TEST(Pack, GivesItsItemsAndNothingBeyondThem)
{
    // The card's block starts at byte 4 + 2 + 4 = 10 and its item offsets count from there: "ab"
    // begins at 10 + 14 = 24, and the data ends at 10 + 19 = 29.
    const QByteArray cards = "MARK" + numbers<quint16>({1}) + numbers<quint32>({10}) + numbers<quint16>({2}) +
                             numbers<quint32>({14, 16, 19}) + "abcde";
    EXPECT_EQ(pack::cardItem(cards, 0, 0), "ab");
    EXPECT_EQ(pack::cardItem(cards, 0, 1), "cde");
    for (const auto& [card, item] : {std::pair(0, 2), {0, -1}, {1, 0}, {-1, 0}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(pack::cardItem(cards, card, item), "");

    // Offsets here count from the start of the data and ids from 1. The header takes 4 + 2 + 16 =
    // 22 bytes, so blob 1 is bytes 22 to 25; blob 2 would run backwards from 25 to 23 and blob 3
    // past the end.
    const QByteArray blobs = "MARK" + numbers<quint16>({3}) + numbers<quint32>({22, 25, 23, 0xFFFFFFFF}) + "abc";
    EXPECT_EQ(pack::blob(blobs, 1), "abc");
    for (const int id : {0, 2, 3, 4})
        EXPECT_EQ(pack::blob(blobs, id), "");

    // Each cut loses at least the last byte, which belongs to the item or blob asked for, so no
    // shortened text may come back.
    for (qsizetype length = 0; length < cards.size(); ++length) {
        EXPECT_EQ(pack::cardItem(cards.left(length), 0, 1), "");
        EXPECT_EQ(pack::blob(blobs.left(std::min(length, blobs.size() - 1)), 1), "");
    }
}

TEST(CoursePackage, ReplacesTheWholeCourseOrNothing)
{
    using coursePackage::Result;
    const QTemporaryDir root;
    const QString package = root.filePath("package");
    const QString folder = root.filePath("7");
    const auto unpack = [&](quint16 marker, std::initializer_list<quint32> offsets, const QString& into) {
        // The marker and four offsets take 2 + 16 = 18 bytes, so "db" starts at 18, "data" at 20
        // and "image" at 24, and 29 is the file size.
        files::write(package, numbers({marker}) + numbers(offsets) + "dbdataimage");
        return coursePackage::unpack(package, into);
    };
    EXPECT_EQ(coursePackage::unpack(package, folder), Result::Missing);

    files::write(folder + "/zi.db", "old");
    EXPECT_EQ(unpack(2, {18, 20, 24, 29}, folder), Result::Damaged);
    EXPECT_EQ(unpack(3, {18, 24, 20, 29}, folder), Result::Damaged);
    EXPECT_EQ(unpack(3, {18, 20, 24, 30}, folder), Result::Damaged);
    EXPECT_EQ(unpack(3, {0, 20, 24, 29}, folder), Result::Damaged);
    EXPECT_EQ(unpack(3, {18, 20, 24, 29}, package + "/below a file"), Result::IoError);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"zi.db"});

    EXPECT_EQ(unpack(3, {18, 20, 24, 29}, folder), Result::Damaged) << "its parts are no course";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"zi.db"});
    EXPECT_EQ(files::read(folder + "/zi.db"), "old");

    const QByteArray whole = tools::readFile(tools::outputPath("www/app/drov/upload/course/card_1.bin"));
    files::write(package, whole);
    // What already lies in the sibling folder must not turn up in the unpacked course.
    files::write(folder + ".new/stray", "left by a kill");
    EXPECT_EQ(coursePackage::unpack(package, folder), Result::Unpacked);
    const auto offset = [&](int index) { return qFromLittleEndian<quint32>(whole.constData() + 2 + 4 * index); };
    for (int part = 0; part < 3; ++part) {
        EXPECT_EQ(files::read(folder + '/' + coursePackage::FILES[part]),
                  whole.mid(offset(part), offset(part + 1) - offset(part)));
    }
    EXPECT_FALSE(files::exists(folder + "/stray"));
}
