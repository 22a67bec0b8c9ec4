/*
 * Checks the built character videos, the series movie, and the helpers that spell syllables and
 * put numbers into words for the narration. For each course character, the video is decrypted and
 * decoded, its segment bounds are read from the database, and its sounds are held against them.
 * Bounds are in milliseconds and cues in frames, so the movie's frame rate links the two.
 */
#include "Decrypt.h"
#include "common/Tool.h"
#include "lessons/Course.h"
#include "platform/movie/MovieData.h"
#include "support/Printers.h"
#include "utils/store/SqliteUtil.h"
#include "video/Script.h"
#include "video/Spelling.h"

#include <gmock/gmock.h>

#include <set>

using namespace tools;

namespace {

QByteArray fileOf(const Character& character, const QString& folder)
{
    return readFile(outputPath("www/app/drov/upload/" + folder + character.fileStem() + ".enc"));
}

// The deployment is read once and kept for all characters. A file that doesn't decode makes
// `value()` throw, which fails the test.
MovieData movieOf(const Character& character)
{
    static const Deployment deployment = Deployment::read(outputPath(Deployment::FILE));
    return MovieData::decode(Decrypt::movieOf(fileOf(character, "new_enc4/"), deployment)).value();
}

// The bounds are stored as one text with commas. A character without a row gives an empty text,
// which splits into one empty piece and so the single bound 0; the caller's check of the count
// catches that.
QList<int> boundsOf(const Character& character)
{
    SqliteUtil database;
    database.open(outputPath("www/app/drov/upload/edu/hzlujing.bin"), SqliteUtil::Mode::ReadOnly);
    const QVariant text = database.queryValue("select ljbuf from hzlujing where hz = ?", {QString(character.hanzi)});
    QList<int> bounds;
    for (const QString& time : text.toString().split(','))
        bounds << time.toInt();
    return bounds;
}

/// A learning path jumps from segment to segment, so each has words of its own and cuts none off.
void expectSelfContained(const MovieData& movie, int from, int to)
{
    // At 25 frames a second, 1240 ms is exactly frame 31, while 1250 ms would fall between frames
    // 31 and 32.
    ASSERT_EQ(from * movie.frameRate % 1000, 0) << "a seek would land between frames";
    const int first = from * movie.frameRate / 1000;
    const int next = to * movie.frameRate / 1000;
    int sounds = 0;
    for (const MovieData::Cue& cue : movie.clips.last().cues) {
        // A sound that starts right on the next bound belongs to the next segment, while one that
        // ends there still fits in this one.
        if (cue.frame >= first && cue.frame < next) {
            ++sounds;
            EXPECT_LE(cue.frame + cue.frames, next);
        }
    }
    EXPECT_GT(sounds, 0) << "at " << from;
}

} // namespace

TEST(CharacterVideos, EveryCourseCharacterHasOneInFourteenSegments)
{
    const Curriculum curriculum = Curriculum::load();
    std::set<int> cipherModes;
    for (const Character& character : curriculum.characters()) {
        SCOPED_TRACE(QString(character.hanzi).toStdString());
        const QByteArray file = fileOf(character, "new_enc2/");
        // Both folders must hold the same bytes. Comparing to a plain bool keeps a failure from
        // printing two whole files.
        EXPECT_TRUE(file == fileOf(character, "new_enc4/"));
        // The first byte tells the cipher mode. Across the whole course, 1, 2 and 3 must all occur
        // and nothing else.
        cipherModes.insert(file[0]);

        const MovieData movie = movieOf(character);
        const int length = movie.clips.last().frames * 1000 / movie.frameRate;
        EXPECT_THAT(length, testing::AllOf(testing::Ge(30'000), testing::Le(45'000)));
        // A clip with several frames that isn't synced would play on by itself after a seek and no
        // longer match the segment.
        const auto hasOwnPlayhead = [](const MovieData::Timeline& clip) { return clip.frames > 1 && !clip.isSynced; };
        EXPECT_EQ(std::ranges::count_if(movie.clips, hasOwnPlayhead), 1) << "only the root follows a seek";

        const QList<int> bounds = boundsOf(character);
        // Fifteen bounds enclose fourteen segments. The loop below takes each neighbouring pair,
        // the first starting at 0 and the last ending with the movie.
        ASSERT_EQ(bounds.size(), 15);
        EXPECT_EQ(std::pair(bounds.first(), bounds.last()), std::pair(0, length));
        for (qsizetype i = 1; i < bounds.size(); ++i)
            expectSelfContained(movie, bounds[i - 1], bounds[i]);
    }
    EXPECT_THAT(cipherModes, testing::ElementsAre(1, 2, 3));
}

TEST(CharacterVideos, SpellSyllablesAsSchoolsDo)
{
    // Each piece is what is written, a colon, and the syllable spoken for it. The tone stays with
    // the final: guā gives g, a toneless u spoken wū, and ā. After j and x the written u is
    // spelled as ü. Syllables that are learnt whole, such as shí, give no pieces.
    const std::map<QString, QString> cases = {{"hǔ", "h:hē ǔ:wǔ"},
                                              {"guā", "g:gē u:wū ā:ā"},
                                              {"juǎn", "j:jī ü:yū ǎn:ǎn"},
                                              {"xuě", "x:xī üě:yuě"},
                                              {"niú", "n:nē iú:yóu"},
                                              {"fēng", "f:fō ēng:ēng"},
                                              {"wáng", "w:wū áng:áng"},
                                              {"shuǐ", "sh:shī uǐ:wěi"},
                                              {"shí", ""},
                                              {"yuè", ""},
                                              {"ěr", ""}};
    for (const auto& [pinyin, expected] : cases) {
        QStringList pieces;
        for (const auto& piece : video::spell(Syllable::read(pinyin, {})))
            pieces << piece.written + ':' + piece.sound.marked();
        EXPECT_EQ(pieces.join(' '), expected);
    }
}

TEST(CharacterVideos, CountInWords)
{
    const video::Script script;
    // Ten stands without a leading one, but twenty does say its two.
    const std::map<int, QString> cases = {{3, "三"}, {10, "十"}, {13, "十三"}, {20, "二十"}, {21, "二十一"}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(script.number(number).text, expected);
    // The spaces are evened out first, so only the syllables and their order count.
    EXPECT_EQ(script.line("count", {script.number(12)}).pinyin.simplified(), "yī gòng shí èr huà");
}

TEST(SeriesMovie, TheCubGreetsAndBringsInItsFriendsOnce)
{
    const auto movie = MovieData::decode(readFile(outputPath("www/app/drov/upload/video/hml")));
    ASSERT_TRUE(movie);
    EXPECT_EQ(QSize(movie->width, movie->height), QSize(1280, 720));
    const MovieData::Timeline& root = movie->clips.last();
    EXPECT_THAT(root.frames * 1000 / movie->frameRate, testing::AllOf(testing::Ge(15'000), testing::Le(60'000)));
    // Other stops are allowed as well, as long as the last frame is one.
    EXPECT_THAT(root.stops, testing::Contains(root.frames)) << "it plays once";

    QStringList said;
    for (const MovieData::Text& text : movie->texts)
        said << text.text;
    // The texts are joined with spaces, so a name must stand within one text and can't arise from
    // the end of one and the start of the next.
    for (const char* name : {"小老虎", "熊猫老师", "小兔子", "小猴子", "小花猫", "小青蛙", "日", "木"})
        EXPECT_THAT(said.join(' ').toStdString(), testing::HasSubstr(name));
    EXPECT_GE(root.cues.size(), 8) << "the cub speaks and names each friend";
}
