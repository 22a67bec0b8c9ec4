#include "common/SourceLine.h"
#include "common/Tool.h"
#include "lessons/CourseCheck.h"
#include "lessons/Illustrator.h"
#include "lessons/StandardOrder.h"
#include "lessons/StrokeNames.h"
#include "sound/Prompts.h"
#include "support/Printers.h"
#include "utils/store/SqliteUtil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace tools;
using testing::AllOf;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

const QStringList GOOD_COURSE = {
    "course 9 | 1 | 测试",                                                   // 1
    "card 山谷",                                                             // 2
    "  char 山 shān | mountain | 高山 gāo shān",                             // 3
    "    say  我们 穿着 新鞋 去 爬山。 wǒ men chuān zhe xīn xié qù pá shān", // 4
    "    note 山有三个尖。",                                                 // 5
    "  char 谷 gǔ | PicValley | 山谷 shān gǔ",                               // 6
    "    say  山谷里 有 一条 小河。 shān gǔ lǐ yǒu yī tiáo xiǎo hé",         // 7
    "    note 两座山中间低低的地方叫山谷。",                                 // 8
};

const Dictionary& dictionary()
{
    static const Dictionary DICTIONARY{Curriculum()};
    return DICTIONARY;
}

/// What stops the build of the course, or nothing.
QString faultOf(const QStringList& lines)
{
    static const Illustrator illustrator;
    try {
        Curriculum curriculum;
        curriculum.add(lines.join('\n'), "test.txt");
        checkCourses(curriculum, dictionary());
        checkPictures(curriculum, illustrator);
        for (const Character& character : curriculum.characters())
            illustrator.picture(character, 16);
    } catch (const BuildError& error) {
        return error.what();
    }
    return {};
}

QStringList changed(int line, const QString& text)
{
    QStringList lines = GOOD_COURSE;
    lines[line - 1] = text;
    return lines;
}

SqliteUtil::Rows query(const QString& path, const QString& statement)
{
    SqliteUtil database;
    EXPECT_TRUE(database.open(path, SqliteUtil::Mode::ReadOnly)) << path.toStdString();
    return database.query(statement);
}

QStringList column(const SqliteUtil::Rows& rows, const QString& name)
{
    QStringList values;
    for (const SqliteUtil::Row& row : rows)
        values << row[name].toString();
    return values;
}

/// The course database of a downloaded course, taken out of its package.
QString unpackedDatabase(const QTemporaryDir& folder, int courseId)
{
    const QByteArray package = readFile(outputPath(QString("www/app/drov/upload/course/card_%1.bin").arg(courseId)));
    const auto offset = [&](int at) { return qFromLittleEndian<quint32>(package.constData() + at); };
    QString path = folder.filePath(QString("%1.db").arg(courseId));
    writeFile(path, package.mid(offset(2), offset(6) - offset(2)));
    return path;
}

/// A stroke's outline and middle line.
using Stroke = std::pair<QPolygon, QPolygon>;

/// The four runs of a point list: the outlines' lengths, their points, the middles' lengths, their points.
QList<Stroke> strokesOf(int count, const QString& points)
{
    const QStringList items = points.split(',');
    qsizetype at = 0;
    const auto next = [&] { return items.value(at++).toInt(); };
    QList<Stroke> strokes(count);
    for (QPolygon Stroke::*line : {&Stroke::first, &Stroke::second}) {
        QList<int> lengths;
        for (int i = 0; i < count; ++i)
            lengths << next();
        for (int i = 0; i < count; ++i) {
            for (int point = 0; point < lengths[i]; ++point) {
                const int x = next();
                (strokes[i].*line) << QPoint(x, next());
            }
        }
    }
    EXPECT_EQ(at, items.size()) << points.left(40).toStdString();
    return strokes;
}

/// A word's pinyin as the hand-picked lists or the word package give it, or nothing.
QList<Syllable> pinyinOf(const QString& word)
{
    static const QHash<QString, QList<Syllable>> KNOWN = [] {
        QHash<QString, QList<Syllable>> known;
        const QJsonObject package = QJsonDocument::fromJson(readFile(packagePath("words/json/modern.json"))).object();
        for (auto entry = package.begin(); entry != package.end(); ++entry) {
            QList<Syllable> syllables;
            for (const QString& written : entry.value()[0].toString().split(' '))
                syllables << Syllable::parse(written).value_or(Syllable{});
            known[entry.key()] = syllables;
        }
        for (const QString file : {"content/dictionary/good-words.txt", "content/dictionary/last-words.txt"}) {
            for (const PickedWord& picked : pickedWords(QString::fromUtf8(readFile(sourcePath(file))), file)) {
                if (!picked.pinyin.isEmpty())
                    known[picked.word] = picked.pinyin;
            }
        }
        return known;
    }();
    const QList<Syllable> pinyin = KNOWN.value(word);
    return pinyin.size() == word.size() ? pinyin : QList<Syllable>();
}

/// Whether the character stands in the word with that reading, which speech may leave toneless or, for 一 and 不,
/// change.
bool readsAs(const QString& word, const QList<Syllable>& pinyin, QChar hanzi, const Syllable& reading)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const bool changes = pinyin[i].tone == Syllable::NEUTRAL || QStringView(u"一不").contains(hanzi);
        if (word[i] == hanzi && (pinyin[i] == reading || (changes && pinyin[i].letters == reading.letters)))
            return true;
    }
    return false;
}

double distanceToEdge(const QPolygon& outline, QPoint point)
{
    double nearest = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QLineF edge(outline[i], outline[(i + 1) % outline.size()]);
        const QLineF across = QLineF(point, point + QPointF(-edge.dy(), edge.dx()));
        QPointF foot;
        const bool isBeside =
            edge.length() > 0 && edge.intersects(across, &foot) != QLineF::NoIntersection &&
            QRectF(edge.p1(), edge.p2()).normalized().adjusted(-0.01, -0.01, 0.01, 0.01).contains(foot);
        nearest =
            std::min({nearest, QLineF(point, edge.p1()).length(), isBeside ? QLineF(point, foot).length() : nearest});
    }
    return nearest;
}

} // namespace

TEST(Courses, ABadCardStopsTheBuildWithItsFileLineAndReason)
{
    ASSERT_EQ(faultOf(GOOD_COURSE), "");
    QStringList withoutNote = GOOD_COURSE;
    withoutNote.removeAt(4);
    QStringList unknownCharacter = changed(6, "  char 龍 lóng | dragon | 飞龍 fēi lóng");
    unknownCharacter[1] = "card 山龍";
    unknownCharacter[6] = "    say  飞龍 来了。 fēi lóng lái le";
    // One picture within another, directly or through a template's parameter, could be taken for it.
    const auto pictures = [](const QString& mountain, const QString& valley) {
        QStringList lines = changed(3, QString("  char 山 shān | %1 | 高山 gāo shān").arg(mountain));
        lines[5] = QString("  char 谷 gǔ | %1 | 山谷 shān gǔ").arg(valley);
        return lines;
    };
    QStringList taughtOtherwise = changed(6, "  char 乐 lè | PicValley | 音乐 yīn yuè");
    taughtOtherwise[1] = "card 山乐";
    taughtOtherwise[6] = "    say  我们 很 快乐。 wǒ men hěn kuài lè";

    const std::vector<std::tuple<QStringList, const char*, const char*>> cases = {
        {changed(3, "  char 山 shān |  | 高山 gāo shān"), "test.txt:3", "PICTURE"},
        {changed(3, "  char 山 shān | no-such-emoji | 高山 gāo shān"), "test.txt:3", "no-such-emoji"},
        {changed(6, "  char 谷 gǔ | mountain | 山谷 shān gǔ"), "test.txt:6", "'mountain'"},
        {changed(4, "    say  我们 去 爬山。 wǒ men qù pá"), "test.txt:4", "5 characters"},
        // A syllable that contradicts its word: in the table of readings, across the spaces; in the word package,
        // whose neutral tones hold; a verb doubled with 一; a character of several readings that no word settles; a
        // character whose word reads it otherwise than it is taught.
        {changed(7, "    say  山谷里 有人 磨 豆浆。 shān gǔ lǐ yǒu rén mó dòu jiāng"), "test.txt:7",
         "磨 in \"磨豆浆\" is read \"mò\", not \"mó\" (content/dictionary/readings.txt:"},
        {changed(7, "    say  山谷里 有 我的 朋友。 shān gǔ lǐ yǒu wǒ de péng yǒu"), "test.txt:7",
         "友 in \"朋友\" is read \"you\", not \"yǒu\""},
        {changed(7, "    say  山谷里 有 音乐。 shān gǔ lǐ yǒu yīn lè"), "test.txt:7", "乐 in \"音乐\" is read \"yuè\""},
        {changed(7, "    say  山谷 在 左边。 shān gǔ zài zuǒ biān"), "test.txt:7", "边 in \"左边\" is read \"bian\""},
        {changed(7, "    say  山谷 是 好 帮手。 shān gǔ shì hǎo bāng shǒu"), "test.txt:7",
         "手 in \"帮手\" is read \"shou\""},
        {changed(7, "    say  山谷里 的 花，闻一闻。 shān gǔ lǐ de huā wén yī wén"), "test.txt:7",
         "一 in \"闻一闻\" is read \"yi\""},
        {changed(7, "    say  山谷里 的 草 长。 shān gǔ lǐ de cǎo zhǎng"), "test.txt:7",
         "长 in \"山谷里的草长。\" stands in no word"},
        {taughtOtherwise, "test.txt:6", "乐 is taught as \"lè\", but \"音乐\" reads it \"yuè\""},
        {changed(7, "    say  山谷里 有 一条 小河。 shān gǔ lǐ yǒu yī tiáo xiǎo hè"), "test.txt:7", "河"},
        {changed(7, "    say  山谷里 有 一条 小河。 shān gǔ lǐ yǒu yī tiáo xiǎo hx"), "test.txt:7", "hx"},
        {unknownCharacter, "test.txt:6", "no strokes for 龍"},
        {withoutNote, "test.txt:3", "'note'"},
        {changed(2, "card 山峰"), "test.txt:2", "two characters"},
        {changed(1, "course 9 | 0 | 测试"), "test.txt:2", "'tell'"},
        {pictures("evergreen-tree", "PicWoods"), "test.txt:6", "shows 'evergreen-tree', which is the picture of 山"},
        {pictures("man", "PicFather"), "test.txt:6", "shows 'man', which is the picture of 山"},
    };
    for (const auto& [lines, place, reason] : cases)
        EXPECT_THAT(faultOf(lines).toStdString(), AllOf(HasSubstr(place), HasSubstr(reason)));
}

TEST(SpokenTexts, APromptReadOtherwiseThanItsWordsStopsTheBuildAtItsLine)
{
    const auto faultOf = [](const QString& line) -> std::string {
        try {
            const auto prompts = speech::parsePrompts("# What the app says.\n" + line, "prompts.txt");
            checkSpokenTexts(prompts.values(), dictionary());
        } catch (const BuildError& error) {
            return error.what();
        }
        return {};
    };
    // Each is wrong where the courses would be: a doubled verb, a neutral tone of the package, a word of the table, a
    // character that no word settles, a reading that the character lacks, with a video's gap beside it.
    const std::vector<std::pair<QString, const char*>> cases = {
        {"a | guide | 学一学，认识 新汉字。 | xué yī xué rèn shi xīn hàn zì",
         "一 in \"学一学\" is read \"yi\", not \"yī\""},
        {"a | guide | 真聪明！ | zhēn cōng míng", "明 in \"聪明\" is read \"ming\", not \"míng\""},
        {"a | guide | 小朋友，看这里！ | xiǎo péng you kàn zhè lǐ", "里 in \"这里\" is read \"li\""},
        {"a | teacher | 我们 来 磨 豆浆。 | wǒ men lái mó dòu jiāng", "磨 in \"磨豆浆\" is read \"mò\", not \"mó\""},
        {"a | guide | 你还 好吗？ | nǐ hái hǎo ma", "还 in \"你还好吗？\" stands in no word"},
        {"a | guide | 看卡片，还是 找汉字？ | kàn kǎ piàn hái shì zhǎo hàn zì", "是 in \"还是\" is read \"shi\""},
        {"a | teacher | 它是 %1 | tā shī %1", "是 is not read \"shī\""},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(faultOf(line), AllOf(HasSubstr("prompts.txt:2"), HasSubstr(reason))) << line.toStdString();
    // Read rightly, with a gap between words, and counting 一笔一笔 one by one, they pass.
    for (const QString line :
         {"a | guide | 学一学，认识 新汉字。 | xué yi xué rèn shi xīn hàn zì",
          "a | teacher | %1，%2的 %1 | %1 %2 de %1", "a | guide | 一笔一笔 写。 | yī bǐ yī bǐ xiě"})
        EXPECT_EQ(faultOf(line), "") << line.toStdString();
}

TEST(Courses, TheBuiltCoursesHaveTheirCardsTypesAndCharacterFiles)
{
    const QString starter = outputPath("data/zi.db");
    const QStringList starterCards = column(query(starter, "select hz from card order by id"), "hz");
    ASSERT_THAT(starterCards, SizeIs(50));
    EXPECT_EQ(starterCards.mid(0, 6), QStringList({"龙舟", "山谷", "虎王", "推开", "杏子", "老鼠"}));
    const QString starterCharacters = starterCards.join("");
    EXPECT_EQ(QSet<QChar>(starterCharacters.begin(), starterCharacters.end()).size(), 100);
    EXPECT_EQ(query(starter, "select memid, type from packinfo"), SqliteUtil::Rows({{{"memid", 0}, {"type", 3}}}));

    // Downloaded courses: type 0 first and a continuation of the starter, then one of new characters for each type.
    const QTemporaryDir folder;
    QString taught = starterCards.join("");
    for (const auto& [id, type, cards] : {std::tuple(1, 0, 60), std::tuple(2, 1, 30), std::tuple(3, 2, 30)}) {
        const QString path = unpackedDatabase(folder, id);
        EXPECT_EQ(query(path, "select type from packinfo").value(0)["type"], type);
        const QStringList words = column(query(path, "select hz from card order by id"), "hz");
        ASSERT_THAT(words, SizeIs(cards));
        const QStringList fresh = type == 0 ? words.mid(50) : words;
        if (type == 0) {
            EXPECT_EQ(words.mid(0, 50), starterCards);
        }
        for (const QChar hanzi : fresh.join(""))
            EXPECT_FALSE(taught.contains(hanzi)) << QString(hanzi).toStdString() << " is taught twice";
        taught += fresh.join("");
    }

    // Every course character has a video, a picture, a sound and a question whose wrong answers make no word.
    const QStringList videos = column(query(starter, "select hz from hz_enc order by id"), "hz");
    const SqliteUtil::Rows questions = query(outputPath("data/hz.db"), "select hz, ci, asw from hztest");
    EXPECT_EQ(column(query(outputPath("data/hz.db"), "select hz from hzinfo order by id"), "hz").join(""), taught);
    EXPECT_EQ(videos.join(""), taught);
    ASSERT_EQ(questions.size(), taught.size());
    for (const SqliteUtil::Row& question : questions) {
        const QString hanzi = question["hz"].toString();
        const QString word = question["ci"].toString();
        ASSERT_TRUE(word.size() == 2 && word.contains(hanzi)) << word.toStdString();
        for (const QChar other : question["asw"].toString())
            EXPECT_FALSE(Dictionary::isWord(QString(word).replace(word.indexOf(hanzi) ^ 1, 1, other)))
                << word.toStdString() << " " << QString(other).toStdString();
    }
}

TEST(Courses, TheFinderKnowsTheCommonCharactersCommonestFirstAndTheirSyllables)
{
    const QString path = outputPath("data/zi.db");
    const SqliteUtil::Rows readings = query(path, "select hz, pinyin, ci from zi order by rowid");
    QStringList characters;
    int placed = 0;
    for (const SqliteUtil::Row& reading : readings) {
        const QString hanzi = reading["hz"].toString();
        const QString word = reading["ci"].toString();
        // The detail shows the first reading and its word; another reading may have none that fits.
        if (!characters.contains(hanzi)) {
            characters << hanzi;
            EXPECT_NE(word, "") << hanzi.toStdString();
        }
        if (word.isEmpty())
            continue;
        EXPECT_TRUE(word.contains(hanzi)) << hanzi.toStdString();
        const QList<Syllable> pinyin = pinyinOf(word);
        if (pinyin.isEmpty())
            continue;
        const auto spoken = Syllable::parse(reading["pinyin"].toString());
        ++placed;
        EXPECT_TRUE(spoken && readsAs(word, pinyin, hanzi[0], *spoken))
            << hanzi.toStdString() << " " << reading["pinyin"].toString().toStdString() << " " << word.toStdString();
    }
    EXPECT_GT(placed, 5000);
    EXPECT_GE(characters.size(), Dictionary::COMMON);
    EXPECT_EQ(characters.mid(0, 5), QStringList({"的", "一", "了", "是", "不"}));

    // Each toned syllable that finds a character, with its tone mark, and no other: a key leads somewhere.
    QSet<QString> toned;
    for (const Reading& reading : dictionary().entries()) {
        if (reading.syllable.tone != Syllable::NEUTRAL)
            toned << reading.syllable.numbered() + ' ' + reading.syllable.marked();
    }
    const SqliteUtil::Rows listed = query(path, "select py, pinyin from py");
    QSet<QString> syllables;
    for (const SqliteUtil::Row& row : listed)
        syllables << row["py"].toString() + ' ' + row["pinyin"].toString();
    EXPECT_EQ(syllables, toned);
}

TEST(Strokes, EveryStrokeOfEveryCharacterFillsFromItsSecondPointAndHasItsName)
{
    const SqliteUtil::Rows rows =
        query(outputPath("data/strokes.db"),
              "select s.hanzi, s.strokes_nums, s.point, j.bihua, j.bs_char from strokes s join jichu j using (hanzi)");
    ASSERT_EQ(rows.size(), Dictionary::characters().size());
    int strokes = 0;
    for (const SqliteUtil::Row& row : rows) {
        const QString hanzi = row["hanzi"].toString();
        const int count = row["strokes_nums"].toInt();
        const QString codes = row["bs_char"].toString();
        ASSERT_GT(count, 0) << hanzi.toStdString();
        EXPECT_EQ(codes.size(), count) << hanzi.toStdString();
        EXPECT_EQ(row["bihua"].toInt(), count) << hanzi.toStdString();
        for (const QChar code : codes)
            EXPECT_TRUE(QFile::exists(outputPath(QString("data/sound/bh/%1.mp3").arg(code)))) << hanzi.toStdString();

        const QList<Stroke> shapes = strokesOf(count, row["point"].toString());
        for (qsizetype i = 0; i < shapes.size(); ++i) {
            const auto& [outline, middle] = shapes[i];
            ASSERT_GE(middle.size(), 2) << hanzi.toStdString();
            // The app fills a stroke's mask from there, and a seed on the outline would fill nothing.
            EXPECT_TRUE(outline.containsPoint(middle[1], Qt::OddEvenFill) && distanceToEdge(outline, middle[1]) > 1)
                << hanzi.toStdString() << " stroke " << i + 1;
        }
        strokes += static_cast<int>(shapes.size());
    }
    EXPECT_GT(strokes, 36000);
    // 山 is 竖, 竖折, 竖.
    EXPECT_EQ(query(outputPath("data/strokes.db"), "select bs_char from jichu where hanzi = '山'").value(0)["bs_char"],
              "fbf");
}

TEST(Strokes, APartsStrokesAreNamedAsSchoolsTeachThemWhereverThePartStands)
{
    QHash<QChar, QString> names;
    for (const SourceLine& line : readLines("content/stroke-names.txt"))
        names[line.text[0]] = line.words().value(1);
    const auto built = [&](const QString& hanzi) {
        const QString statement = QString("select bs_char from jichu where hanzi = '%1'").arg(hanzi);
        QStringList strokes;
        for (const QChar code : query(outputPath("data/strokes.db"), statement).value(0)["bs_char"].toString())
            strokes << names.value(code, "?");
        return strokes.join(' ');
    };
    const std::vector<std::pair<const char*, const char*>> cases = {
        // 提, where the stroke package writes 横: 马 虫 耳 and 身 wherever they stand, 女 舟 革 on the left.
        {"骂", "竖 横折 横 竖 横折 横 横折 竖折折钩 提"},
        {"闯", "点 竖 横折钩 横折 竖折折钩 提"},
        {"蛇", "竖 横折 横 竖 提 点 点 点 横钩 撇 竖弯钩"},
        {"独", "撇 弯钩 撇 竖 横折 横 竖 提 点"},
        {"虽", "竖 横折 横 竖 横折 横 竖 提 点"},
        {"闻", "点 竖 横折钩 横 竖 竖 横 横 提"},
        {"聋", "横 撇 竖弯钩 撇 点 横 竖 竖 横 横 提"},
        {"取", "横 竖 竖 横 横 提 横撇 捺"},
        {"身", "撇 竖 横折钩 横 横 提 撇"},
        {"谢", "点 横折提 撇 竖 横折钩 横 横 提 撇 横 竖钩 点"},
        {"如", "撇点 撇 提 竖 横折 横"},
        {"航", "撇 撇 横折钩 点 提 点 点 横 撇 横折弯钩"},
        {"搬", "横 竖钩 提 撇 撇 横折钩 点 提 点 撇 横折弯 横撇 捺"},
        {"靴", "横 竖 竖 横 竖 横折 横 提 竖 撇 竖 撇 竖弯钩"},
        // 日 and 目 on the left end in 提; 日 above another part, or another part's 横 after it, keeps 横.
        {"明", "竖 横折 横 提 撇 横折钩 横 横"},
        {"时", "竖 横折 横 提 横 竖钩 点"},
        {"眼", "竖 横折 横 横 提 横折 横 横 竖提 撇 捺"},
        {"睡", "竖 横折 横 横 提 撇 横 竖 横 竖 竖 横 横"},
        {"星", "竖 横折 横 横 撇 横 横 竖 横"},
        {"叶", "竖 横折 横 横 竖"},
        {"电", "竖 横折 横 横 竖弯钩"},
        {"鼠", "撇 竖 横 横折 横 横 竖提 点 提 竖提 点 提 斜钩"},
        // 提 that the package has already.
        {"玩", "横 横 竖 提 横 横 撇 竖弯钩"},
        {"孩", "横撇 弯钩 提 点 横 撇折 撇 撇 点"},
        {"轮", "横 撇折 竖 提 撇 捺 撇 竖弯钩"},
        // 提 for the 横 of 走 that the rest stands on, and of the left 王 of 琴; 走 alone or on the right keeps it.
        {"起", "横 竖 横 竖 提 撇 捺 横折 横 竖弯钩"},
        {"樾", "横 竖 撇 点 横 竖 横 竖 提 撇 捺 横 竖提 斜钩 撇 点"},
        {"琴", "横 横 竖 提 横 横 竖 横 撇 捺 点 横撇"},
        {"走", "横 竖 横 竖 横 撇 捺"},
        {"徒", "撇 撇 竖 横 竖 横 竖 横 撇 捺"},
        // 弯钩 for the hook of 子 and 了, which the package writes as 竖钩; 予 and 承 keep 竖钩.
        {"了", "横撇 弯钩"},
        {"字", "点 点 横钩 横撇 弯钩 横"},
        {"烹", "点 横 竖 横折 横 横撇 弯钩 点 点 点 点"},
        {"预", "横撇 点 横钩 竖钩 横 撇 竖 横折 撇 点"},
        {"承", "横撇 竖钩 横 横 横 横撇 撇 捺"},
        // 竖弯 inside 匹, as in 四.
        {"匹", "横 撇 竖弯 竖折"},
        // 横 where those strokes belong to another part, or the part stands above another.
        {"思", "竖 横折 横 竖 横 点 卧钩 点 点"},
        {"某", "横 竖 竖 横 横 横 竖 撇 捺"},
        {"要", "横 竖 横折 竖 竖 横 撇点 撇 横"},
        {"盘", "撇 撇 横折钩 点 横 点 竖 横折 竖 竖 横"},
        // Drawn in the order of the names, which the package draws otherwise.
        {"寝", "点 点 横钩 点 提 竖 横折 横 横 点 横钩 横撇 捺"},
        {"燮", "点 横 横 横 竖 横折 横 点 撇 撇 点 点 撇 撇 点 横撇 捺"},
        // Names that the name package gets wrong: the 撇 of 八 in 只, of 氺, and of the right of 此 and 北.
        {"炽", "点 撇 撇 点 竖 横折 横 撇 点"},
        {"膝", "撇 横折钩 横 横 横 竖 撇 点 撇 捺 竖钩 点 提 撇 点"},
        {"雌", "竖 横 竖 提 撇 竖弯钩 撇 竖 点 横 横 横 竖 横"},
    };
    for (const auto& [hanzi, strokes] : cases)
        EXPECT_EQ(built(hanzi), QString(strokes)) << hanzi;
}

TEST(Strokes, ACharacterIsDrawnInTheOrderThatTheStandardWritesIt)
{
    // 右 有 布 begin with their 横, as 左 does, and so do those parts within other characters (佑 贿); the 八 in 衮
    // begins with its 撇, which the stroke package draws after the 点.
    const struct {
        const char* hanzi;
        int stroke;
        bool isFalling;
    } cases[] = {{"右", 0, false}, {"右", 1, true},  {"有", 0, false}, {"有", 1, true}, {"布", 0, false},
                 {"佑", 2, false}, {"佑", 3, true},  {"贿", 4, false}, {"贿", 5, true}, {"左", 0, false},
                 {"在", 0, false}, {"石", 0, false}, {"衮", 2, true},  {"滚", 5, true}, {"磙", 7, true}};
    for (const auto& [hanzi, stroke, isFalling] : cases) {
        SCOPED_TRACE(std::string(hanzi) + " stroke " + std::to_string(stroke + 1));
        const SqliteUtil::Row row = query(outputPath("data/strokes.db"),
                                          QString("select s.strokes_nums, s.point, j.bs_char from strokes s join "
                                                  "jichu j using (hanzi) where hanzi = '%1'")
                                              .arg(hanzi))
                                        .value(0);
        const QPolygon middle = strokesOf(row["strokes_nums"].toInt(), row["point"].toString()).value(stroke).second;
        const QLineF drawn(middle.first(), middle.last());
        EXPECT_EQ(row["bs_char"].toString()[stroke], isFalling ? 's' : 'j');
        if (isFalling)
            EXPECT_TRUE(drawn.dx() < 0 && drawn.dy() > std::abs(drawn.dx()) / 2) << "it is not drawn as a 撇";
        else
            EXPECT_GT(drawn.dx(), 4 * std::abs(drawn.dy())) << "it is not drawn as a 横";
    }
}

TEST(Strokes, TheBuildStopsAtACourseCharacterWhoseNamesAreNotTheReviewedOnes)
{
    Curriculum curriculum;
    curriculum.add(GOOD_COURSE.join('\n'), "test.txt");
    const auto faultWith = [&](const QStringList& table) -> std::string {
        try {
            checkCourseStrokes(curriculum, linesOf(table.join('\n'), "table.txt"));
        } catch (const BuildError& error) {
            return error.what();
        }
        return {};
    };
    const QString valley = "谷 撇 点 撇 捺 竖 横折 横";
    EXPECT_EQ(faultWith({"山 竖 竖折 竖", valley}), "");
    EXPECT_THAT(faultWith({"山 竖 竖 竖", valley}),
                AllOf(HasSubstr("table.txt:1"), HasSubstr("stroke 2 of 山"), HasSubstr("竖折, not 竖")));
    EXPECT_THAT(faultWith({valley, "山 竖 竖折"}), AllOf(HasSubstr("table.txt:2"), HasSubstr("3 strokes")));
    EXPECT_THAT(faultWith({"山 竖 竖折 竖"}), AllOf(HasSubstr("test.txt:6"), HasSubstr("谷")));
}

TEST(Strokes, TheBuildStopsAtACharacterThatIsNotWrittenAsTheStandardWritesIt)
{
    const auto builtOf = [](QChar hanzi) {
        return BuiltStrokes{hanzi, strokeCodes(hanzi, strokeShapes(hanzi)), strokeShapes(hanzi)};
    };
    const BuiltStrokes right = builtOf(u'右');
    BuiltStrokes namedFromTheFalling = right; // 撇 横 …, as 右 was once named and drawn
    std::swap(namedFromTheFalling.codes[0], namedFromTheFalling.codes[1]);
    std::swap(namedFromTheFalling.shapes[0], namedFromTheFalling.shapes[1]);
    BuiltStrokes drawnFromTheFalling = right; // the names of the standard over the drawing of another order
    std::swap(drawnFromTheFalling.shapes[0], drawnFromTheFalling.shapes[1]);
    BuiltStrokes fallingUpwards = right; // its 撇 drawn from the end where it stops
    std::ranges::reverse(fallingUpwards.shapes[1].middle);
    BuiltStrokes shortOfAStroke = right;
    shortOfAStroke.codes.chop(1);

    const QStringList standard = {"右 13251", "子 521", "鼠 3215115445445"};
    const QString hook = "* | 横撇 弯钩 | 52 | the curved hook of 子";
    const QString mouse = "鼠 | 竖提 点 提 | 544 | as schools teach it";
    const struct {
        std::vector<BuiltStrokes> built;
        QStringList exceptions;
        std::vector<const char*> faults; // Empty when the build goes on.
    } cases[] = {
        {{right, builtOf(u'子'), builtOf(u'鼠')}, {hook, mouse}, {}},
        {{namedFromTheFalling}, {}, {"standard.txt:1:", "stroke 1 of 右 is 撇, of class 3", "of class 1"}},
        {{drawnFromTheFalling}, {}, {"stroke 1 of 右 is named 横 but drawn down and left"}},
        {{fallingUpwards}, {}, {"stroke 2 of 右 is named 撇 but drawn up and right"}},
        {{shortOfAStroke}, {}, {"右 is built with 4 strokes, and the standard writes 5"}},
        {{builtOf(u'子')}, {}, {"stroke 2 of 子 is 弯钩, of class 5", "of class 2"}},
        // An exception holds only where its names stand over its classes, and only in its own character; one that
        // lets nothing pass is a fault of its own.
        {{builtOf(u'子')},
         {"* | 横撇 弯钩 | 51 | not the standard's classes"},
         {"stroke 2 of 子 is 弯钩", "exceptions.txt:1: this exception lets nothing pass"}},
        {{builtOf(u'鼠'), builtOf(u'子')}, {hook, "子 | 竖提 点 提 | 544 | not 鼠's"}, {"stroke 9 of 鼠 is 提"}},
        {{right}, {mouse}, {"exceptions.txt:1: this exception lets nothing pass"}},
        {{right, builtOf(u'左')}, {}, {"左 is not in the standard's table"}},
    };
    for (const auto& [built, exceptions, faults] : cases) {
        SCOPED_TRACE(exceptions.join(" / ").toStdString() + " " + QString(built[0].hanzi).toStdString());
        std::string fault;
        try {
            checkStandardOrder(built, linesOf(standard.join('\n'), "standard.txt"),
                               linesOf(exceptions.join('\n'), "exceptions.txt"));
        } catch (const BuildError& error) {
            fault = error.what();
        }
        if (faults.empty()) {
            EXPECT_EQ(fault, "");
        }
        for (const char* part : faults)
            EXPECT_THAT(fault, HasSubstr(part));
    }
    // A table or an exception written wrongly stops the build at its line.
    const auto lineFault = [&](const QString& table, const QString& exception) -> std::string {
        try {
            checkStandardOrder({right}, linesOf(table, "standard.txt"), linesOf(exception, "exceptions.txt"));
        } catch (const BuildError& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_THAT(lineFault("右 13251", "右 | 横 | 1 |"), HasSubstr("exceptions.txt:1: write where"));
    EXPECT_THAT(lineFault("右 13251", "右 | 横 | 12 | why"), HasSubstr("exceptions.txt:1: write where"));
    EXPECT_THAT(lineFault("右 13251\n右 13251", ""), HasSubstr("standard.txt:2: 右 stands in the table twice"));
    EXPECT_THAT(lineFault("右 13261", ""), HasSubstr("standard.txt:1: write a character"));
}

TEST(Licences, EveryPackageAndFontThatShipsHasItsNotice)
{
    const QString folder = outputPath("data/licenses/");
    const QString index = readFile(folder + "README.txt");
    static const QRegularExpression NOTICE(R"((?<![\w/.-])[\w.-]+\.txt)");
    for (const QRegularExpressionMatch& notice : NOTICE.globalMatch(index)) {
        EXPECT_TRUE(QFile::exists(folder + notice.captured())) << notice.captured().toStdString();
    }
    for (const SourceLine& line : readLines("scripts/data-packages.txt")) {
        QString package = line.words().value(1); // The name, an @ and the version.
        package[package.lastIndexOf('@')] = ' ';
        EXPECT_TRUE(index.contains(package)) << package.toStdString();
    }
    for (const QString& font : findFiles(outputPath("data/fonts"), "*"))
        EXPECT_TRUE(index.contains(QFileInfo(font).fileName())) << font.toStdString();
    for (const QString source : {"unicode-data", "gcin-voice"})
        EXPECT_TRUE(index.contains(source));
}

TEST(BuiltFiles, TheAppsDataStaysUnder80MB)
{
    qint64 bytes = 0;
    for (const QString& file : findFiles(outputPath("data"), "*"))
        bytes += QFileInfo(file).size();
    EXPECT_LT(bytes, 80'000'000);
}

TEST(Dictionary, AWordOfLastResortGoesOnlyWhereThereIsNoOther)
{
    // Those that the package lists as well may come with it.
    const QJsonObject package = QJsonDocument::fromJson(readFile(packagePath("words/json/modern.json"))).object();
    const QString file = "content/dictionary/last-words.txt";
    QStringList lastWords;
    for (const PickedWord& picked : pickedWords(QString::fromUtf8(readFile(sourcePath(file))), file))
        lastWords << picked.word;
    lastWords.removeIf([&](const QString& word) { return package.contains(word); });
    int used = 0;
    for (const QChar hanzi : Dictionary::characters()) {
        for (const Reading& reading : dictionary().readings(hanzi)) {
            if (reading.words.isEmpty() || !lastWords.contains(reading.words.first()))
                continue;
            ++used;
            for (const QString& word : reading.words)
                EXPECT_TRUE(lastWords.contains(word)) << reading.words.join(' ').toStdString();
        }
    }
    EXPECT_GT(used, 100);
}
