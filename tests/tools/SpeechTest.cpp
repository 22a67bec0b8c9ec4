/*
 * Follows speech from written pinyin to samples: syllables are parsed and written out in other
 * notations, tones are changed to suit their neighbours, and recordings are fetched or derived.
 * The first tests are tables in which a row holds an input and what must come of it. The last one
 * measures the sound itself, since a derived tone can only be judged by its pitch, length and
 * loudness.
 */
#include "sound/Speech.h"
#include "sound/Pitch.h"
#include "sound/Recordings.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace tools;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Pinyin, ConvertsBetweenMarksDigitsAndZhuyin)
{
    // A row holds the marked form, the numbered form and the zhuyin without its tone. In the
    // numbered form v stands for ü, as in lv4, and 5 is the neutral tone, which carries no mark.
    const std::vector<std::array<QString, 3>> cases = {
        {"hǔ", "hu3", "ㄏㄨ"},         {"lǜ", "lv4", "ㄌㄩ"},     {"xué", "xue2", "ㄒㄩㄝ"}, {"yuǎn", "yuan3", "ㄩㄢ"},
        {"yǒu", "you3", "ㄧㄡ"},       {"liù", "liu4", "ㄌㄧㄡ"}, {"guī", "gui1", "ㄍㄨㄟ"}, {"wēng", "weng1", "ㄨㄥ"},
        {"xióng", "xiong2", "ㄒㄩㄥ"}, {"shì", "shi4", "ㄕ"},     {"ér", "er2", "ㄦ"},       {"ma", "ma5", "ㄇㄚ"},
        {"yòng", "yong4", "ㄩㄥ"},     {"wǔ", "wu3", "ㄨ"},       {"duō", "duo1", "ㄉㄨㄛ"}};
    // Both spellings go through the same parser, so the numbered form has to lead back to the
    // marked one.
    for (const auto& [marked, numbered, zhuyin] : cases) {
        const Syllable syllable = Syllable::parse(marked).value();
        EXPECT_EQ(syllable.numbered(), numbered);
        EXPECT_EQ(syllable.zhuyin(), zhuyin);
        EXPECT_EQ(Syllable::parse(numbered).value().marked(), marked);
    }
    // In turn: nothing, an initial without a vowel, two tone marks, a tone that does not exist,
    // two syllables at once, and a character instead of pinyin.
    for (const QString wrong : {"", "zh", "hǎǒ", "hao7", "nǐhǎo", "虎"})
        EXPECT_FALSE(Syllable::parse(wrong)) << wrong.toStdString();
}

TEST(Speech, ChangesTonesAsSpeakersDo)
{
    // The pinyin gives the written tones and the digits the spoken ones. Two third tones in a word
    // turn 33 into 23, but a comma between them keeps 33. The tone of 一 depends on what follows
    // and on its use: 4 before a third tone in 一起, still 1 in 第一名.
    const std::vector<std::array<QString, 3>> cases = {
        {"老虎", "lǎo hǔ", "23"},          {"好，好", "hǎo hǎo", "33"},
        {"小 老虎", "xiǎo lǎo hǔ", "323"}, {"不对", "bù duì", "24"},
        {"不好", "bù hǎo", "43"},          {"一个", "yī ge", "25"},
        {"一起", "yī qǐ", "43"},           {"第一名", "dì yī míng", "412"},
        {"看一看", "kàn yī kàn", "454"},   {"一笔一笔", "yī bǐ yī bǐ", "4343"},
        {"一二", "yī èr", "14"},           {"十一画", "shí yī huà", "214"},
        {"看一看", "kàn yi kàn", "454"},   {"对不起", "duì bu qǐ", "453"},
        {"想想", "xiǎng xiang", "25"},     {"点点头", "diǎn dian tóu", "252"},
        {"奶奶", "nǎi nai", "35"},         {"洗洗 小手", "xǐ xi xiǎo shǒu", "2523"}};
    for (const auto& [text, pinyin, expected] : cases) {
        QString tones;
        // Joining the digits into one string makes a missing or an extra syllable fail as well as
        // a wrong tone.
        for (const Syllable& syllable : speech::pronounce({text, pinyin}))
            tones += QString::number(syllable.tone);
        EXPECT_EQ(tones, expected) << text.toStdString();
    }
}

TEST(Speech, NamesThePlaceOfWhatItCannotSpeak)
{
    // The last column is a piece of the expected message. The first row has two characters for one
    // syllable, and the last leaves no syllable at all.
    const std::vector<std::array<const char*, 3>> cases = {{"老虎", "lǎo", "2 characters"},
                                                           {"老虎", "lǎo hx", "\"hx\""},
                                                           {"3只", "zhī", "\"3\""},
                                                           {"虎", "fiào", "fiào"},
                                                           {"。", "", "nothing"}};
    for (const auto& [text, pinyin, reason] : cases) {
        const speech::Utterance utterance{.text = text, .pinyin = pinyin, .origin = {"cards.txt", 7}};
        EXPECT_THAT([&] { speech::mp3(utterance); },
                    ThrowsMessage<BuildError>(AllOf(HasSubstr("cards.txt:7"), HasSubstr(reason))));
    }
}

TEST(Speech, MakesTheTonesThatWereNotRecorded)
{
    // The pitch near the end over that near the beginning.
    const auto riseOf = [](const char* pinyin) {
        // Three periods near the start are divided by three near the end. Periods shorten as the
        // pitch rises, so 300 samples against 240 give 1.25, a rise. Staying a few marks away from
        // both ends avoids the onset and the fading, and at() throws if there are too few marks.
        const auto marks = audio::pitchMarks(speech::recordingOf(Syllable::read(pinyin, {})));
        const size_t late = marks.size() - 5;
        return double(marks.at(8) - marks.at(5)) / double(marks.at(late) - marks.at(late - 3));
    };
    // The first tone must stay level within 5 percent, the second must rise and the fourth must
    // fall.
    EXPECT_NEAR(riseOf("fō"), 1, 0.05);
    EXPECT_GT(riseOf("nǘ"), 1.1);
    EXPECT_LT(riseOf("nèn"), 0.8);

    const audio::Samples full = speech::recordingOf({"ma", 1});
    const audio::Samples neutral = speech::recordingOf({"ma", Syllable::NEUTRAL});
    // The neutral tone has to be clearly shorter and softer than the same syllable in the first
    // tone, by more than 30 percent in each.
    EXPECT_LT(neutral.size(), full.size() * 0.7);
    EXPECT_LT(audio::loudness(neutral), audio::loudness(full) * 0.7);
}
