#include "lessons/Dictionary.h"
#include "common/Tool.h"
#include "support/Printers.h"
#include "utils/store/SqliteUtil.h"

#include <gmock/gmock.h>

using namespace tools;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The built rows of one character: "pinyin word" for each reading that the finder lists it under, the first being
/// what its detail shows, or else the stroke page's pinyin and words.
QStringList builtRows(const QString& database, const QString& statement, QChar hanzi)
{
    SqliteUtil file;
    EXPECT_TRUE(file.open(outputPath(database), SqliteUtil::Mode::ReadOnly));
    QStringList rows;
    for (const SqliteUtil::Row& row : file.query(statement, {QString(hanzi)}))
        rows << row["pinyin"].toString() + ' ' + row["words"].toString();
    return rows;
}

QStringList finderRows(QChar hanzi)
{
    return builtRows("data/zi.db", "select pinyin, ci as words from zi where hz = ? order by rowid", hanzi);
}

/// The pinyin and the words of the stroke page.
QString strokePage(QChar hanzi)
{
    return builtRows("data/strokes.db", "select pinyin, cizu as words from jichu where hanzi = ?", hanzi).value(0);
}

QString faultOf(const QString& list)
{
    static const Dictionary DICTIONARY{Curriculum()};
    try {
        for (const PickedWord& picked : pickedWords(list, "test.txt"))
            DICTIONARY.readingsIn(picked);
    } catch (const BuildError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(Dictionary, AWordStandsOnlyUnderAReadingThatItGivesItsCharacter)
{
    // The character, what its detail and stroke page show, and a reading that the finder lists it under with the
    // word that it showed there although the word reads the character otherwise, or the word that belongs there.
    struct Case {
        QChar hanzi;
        const char* shown;
        const char* reading;
        const char* wrong;
        const char* right;
    };
    const Case cases[] = {
        {u'地', "dì 地球", "de", "耪地", ""},
        {u'翟', "zhái 姓翟", "dí", "姓翟", ""},
        {u'埔', "pǔ 黄埔", "bù", "黄埔", ""},
    };
    for (const auto& [hanzi, shown, reading, wrong, right] : cases) {
        const QStringList rows = finderRows(hanzi);
        ASSERT_FALSE(rows.isEmpty()) << QString(hanzi).toStdString();
        EXPECT_EQ(rows.first(), QString(shown));
        EXPECT_THAT(strokePage(hanzi).toStdString(), HasSubstr(shown));
        EXPECT_THAT(rows, Contains(QString("%1 %2").arg(reading, right)));
        EXPECT_THAT(rows, Not(Contains(QString("%1 %2").arg(reading, wrong))));
    }
}

TEST(Dictionary, ACharacterShowsFirstAWordThatAChildKnowsAndTheReadingThatTheWordGivesIt)
{
    // What the detail and the stroke page show, and another reading that the finder lists with the word there. The
    // dictionaries put jiā first for 茄, bō for 剥 and jué for 嚼; the words shown were adults' or odd (席卷, 扒犁).
    struct Case {
        QChar hanzi;
        const char* shown;
        const char* other;
    };
    const Case cases[] = {
        {u'茄', "qié 茄子", "jiā 茄克"},      {u'剥', "bāo 剥花生", "bō 剥夺"},
        {u'嚼', "jiáo 细嚼慢咽", "jué 咀嚼"}, {u'削', "xiāo 削苹果", "xuē 削弱"},
        {u'扒', "bā 扒开", "pá 扒鸡"},        {u'降', "jiàng 降落伞", "xiáng 降龙伏虎"},
        {u'卷', "juǎn 卷心菜", "juàn 试卷"},  {u'洛', "luò 洛阳", ""},
        {u'艾', "ài 艾草", "yì 怨艾"},        {u'拘', "jū 无拘无束", ""},
    };
    for (const auto& [hanzi, shown, other] : cases) {
        const QStringList rows = finderRows(hanzi);
        ASSERT_FALSE(rows.isEmpty()) << QString(hanzi).toStdString();
        EXPECT_EQ(rows.first(), QString(shown));
        EXPECT_THAT(strokePage(hanzi).toStdString(), testing::StartsWith(shown));
        if (*other) {
            EXPECT_THAT(rows, Contains(QString(other)));
        }
    }
}

TEST(Dictionary, NoCharacterShowsAWordOfWarDeathPrisonCrimeTortureDrugsSexOrCruelty)
{
    // Each word was shown by the finder or the stroke page, while its character has words fit for a child.
    const std::pair<QChar, const char*> cases[] = {
        {u'斗', "战斗"},   {u'骑', "骑兵"}, {u'弹', "弹药"}, {u'哀', "哀悼"},   {u'逝', "病逝"}, {u'拘', "拘留"},
        {u'牢', "牢房"},   {u'绑', "绑票"}, {u'案', "案件"}, {u'扒', "扒手"},   {u'拷', "拷打"}, {u'磨', "折磨"},
        {u'洛', "海洛因"}, {u'粟', "罂粟"}, {u'卷', "卷烟"}, {u'艾', "艾滋病"}, {u'宦', "宦官"}, {u'淋', "淋病"},
        {u'残', "残酷"},   {u'摧', "摧残"}, {u'哀', "致哀"}, {u'毙', "倒毙"},   {u'澳', "澳抗"}, {u'扒', "扒车"},
        {u'踩', "踩点"},   {u'狗', "走狗"}, {u'婆', "婆娘"}, {u'蛇', "蛇头"},   {u'铀', "贫铀"}, {u'葡', "葡萄酒"},
    };
    for (const auto& [hanzi, unfit] : cases) {
        const QStringList rows = finderRows(hanzi);
        ASSERT_FALSE(rows.isEmpty()) << QString(hanzi).toStdString();
        EXPECT_THAT(rows.first().section(' ', 1), AllOf(Not(""), Not(unfit))) << QString(hanzi).toStdString();
        for (const QString& row : rows + QStringList{strokePage(hanzi)})
            EXPECT_THAT(row.split(' ').mid(1), Not(Contains(unfit))) << row.toStdString();
    }
}

TEST(Dictionary, AHandPickedWordIsRefusedAtItsLineUnlessItsPinyinPlacesEachCharacter)
{
    EXPECT_EQ(faultOf("耪地 pǎng dì\n音乐 好吃 hǎo chī\n姓卞"), "");

    const std::vector<std::pair<const char*, std::vector<const char*>>> cases = {
        {"\n姓卞 耪地", {"test.txt:2", "耪地", "地 is read dì or de", "pinyin"}},
        {"耪地 pǎng dé", {"test.txt:1", "地 is not read \"dé\""}},
        {"姓卞 xìng biān", {"test.txt:1", "卞 is not read \"biān\""}},
        {"音乐 yīn lè", {"test.txt:1", "音乐", "the word package reads it \"yīn yuè\""}},
        {"好吃 hǎo", {"test.txt:1", "好吃 has 2 characters, but its pinyin has 1"}},
        {"pǎng 耪地", {"test.txt:1", "\"pǎng\" follows no word"}},
        {"耪地 pǎng dxx", {"test.txt:1", "dxx"}},
        {"龍舟 lóng zhōu", {"test.txt:1", "龍"}},
    };
    for (const auto& [list, parts] : cases) {
        const std::string fault = faultOf(list).toStdString();
        for (const char* part : parts)
            EXPECT_THAT(fault, HasSubstr(part)) << list;
    }
}
