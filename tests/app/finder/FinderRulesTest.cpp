/*
 * Checks the finder's two rule classes without opening a page: which finals and tones a choice
 * leaves open, and where an arrow key takes the cursor. A keyboard of twenty syllables keeps the
 * expected answers small enough to read off the list. The tests name keys by their letters, and
 * the helpers turn these into the indices that SyllableChoice takes.
 */
#include "app/finder/FinderCursor.h"
#include "app/finder/SyllableChoice.h"
#include "support/Printers.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using enum SyllableChoice::Outcome;
using enum FinderCursor::Group;

SyllableChoice smallKeyboard()
{
    return SyllableChoice([](const QString& start) {
        const QStringList known = QString("a1 a4 ai4 er2 ji1 ju1 ju3 juan3 jue2 jun1 lu4 lv3 lv4 lve4 yu2 yuan2 yi1 "
                                          "za2 zha1 zhong1")
                                      .split(' ');
        // The caret ties the match to the beginning; without it a start of "u" would also find
        // "ju1".
        return known.filter(QRegularExpression('^' + start));
    });
}

int initialKey(const QString& letters)
{
    return static_cast<int>(SyllableChoice::INITIALS.indexOf(letters));
}

int finalKey(const QString& letters)
{
    return static_cast<int>(SyllableChoice::FINALS.indexOf(letters));
}

QString allowedFinals(const SyllableChoice& choice)
{
    QStringList allowed;
    for (const QString& letters : SyllableChoice::FINALS) {
        if (choice.allowsFinal(finalKey(letters)))
            allowed << letters;
    }
    return allowed.join(' ');
}

// Tone keys count from 0 but are written from 1, so "13" means that keys 0 and 2 are open.
QString allowedTones(const SyllableChoice& choice)
{
    QString allowed;
    for (int i = 0; i < SyllableChoice::TONES; ++i)
        allowed += choice.allowsTone(i) ? QString::number(i + 1) : QString();
    return allowed;
}

} // namespace

TEST(SyllableChoice, AnInitialLeavesOnlyTheFinalsThatFollowIt)
{
    // After j and y the listed u stands for ü, so "jue2" opens üe. "zha1" and "zhong1" belong to
    // zh, which leaves z with the a of "za2" alone. No listed syllable begins with b, so it leaves
    // nothing open.
    const std::pair<QString, QString> cases[] = {
        {"j", "i ü üe ün üan"}, {"y", "i ü üan"}, {"l", "u ü üe"}, {"z", "a"}, {"zh", "a ong"}, {"b", ""},
    };
    for (const auto& [letters, finals] : cases) {
        auto choice = smallKeyboard();
        choice.chooseInitial(initialKey(letters));
        EXPECT_EQ(allowedFinals(choice), finals) << letters.toStdString();
    }
}

TEST(SyllableChoice, AFinalIsSpelledForItsInitialAndLeavesItsTones)
{
    // The spelling and the key differ where ü is written out, as in lü and lv. Its tones 3 and 4
    // come from "lv3" and "lv4"; "lve4" does not count towards them. A lone ü can be chosen
    // although no listed syllable fits it, and then no tone is open.
    const struct {
        QString initial, final, spelling, key, tones;
    } cases[] = {
        {"j", "ü", "ju", "ju", "13"},   {"y", "üan", "yuan", "yuan", "2"}, {"l", "ü", "lü", "lv", "34"},
        {"l", "üe", "lüe", "lve", "4"}, {"", "a", "a", "a", "14"},         {"", "ü", "ü", "v", ""},
    };
    for (const auto& c : cases) {
        auto choice = smallKeyboard();
        if (!c.initial.isEmpty())
            choice.chooseInitial(initialKey(c.initial));
        EXPECT_EQ(choice.chooseFinal(finalKey(c.final)), Chosen);
        EXPECT_EQ(choice.spelling(), c.spelling);
        EXPECT_EQ(choice.noTonePy(), c.key);
        EXPECT_EQ(allowedTones(choice), c.tones) << c.key.toStdString();
    }
}

TEST(SyllableChoice, AnEarlierChoiceClearsTheLaterOnes)
{
    auto choice = smallKeyboard();
    choice.chooseInitial(initialKey("l"));
    // A tone needs a final first, and no listed syllable begins with "lang".
    EXPECT_EQ(choice.chooseTone(3), Refused);
    EXPECT_EQ(choice.chooseFinal(finalKey("ang")), Refused);
    choice.chooseFinal(finalKey("ü"));
    EXPECT_EQ(choice.chooseTone(0), Refused);
    EXPECT_EQ(choice.chooseTone(3), Chosen);
    // Choosing the same tone or final again changes nothing, so the 4 of "lv4" survives both
    // calls.
    EXPECT_EQ(choice.chooseTone(3), Unchanged);
    EXPECT_EQ(choice.chooseFinal(finalKey("ü")), Unchanged);
    EXPECT_EQ(choice.noTonePy(), "lv4");

    choice.chooseFinal(finalKey("u"));
    EXPECT_EQ(choice.noTonePy(), "lu");
    // The chosen initial works as a switch: choosing it again empties the whole choice and opens
    // all finals and tones.
    EXPECT_EQ(choice.chooseInitial(initialKey("l")), Cleared);
    EXPECT_EQ(choice.noTonePy(), "");
    EXPECT_EQ(allowedFinals(choice), SyllableChoice::FINALS.join(' '));
    EXPECT_EQ(allowedTones(choice), "1234");
}

TEST(FinderCursor, MovesThroughTheGroups)
{
    // Nine tiles, and the cursor enters their row at index 2.
    constexpr FinderCursor::Tiles TILES{9, 2};
    // The keys stand twelve to a row, with 23 initials and 35 finals. A step into a shorter row
    // stops at its last key: Down from initial 11 would reach 23 and becomes 22. Without tiles the
    // character row is skipped, so Up from the first row of initials lands on the tones.
    const struct {
        FinderCursor from;
        Key arrow;
        FinderCursor to;
        FinderCursor::Tiles tiles{};
    } cases[] = {
        {{}, Key::Up, {Shengmu, 0}},
        {{}, Key::Right, {Shengmu, 0}},
        {{Shengmu, 0}, Key::Left, {Shengmu, 0}},
        {{Shengmu, 11}, Key::Right, {Shengmu, 12}},
        {{Shengmu, 22}, Key::Right, {Shengmu, 22}},
        {{Shengmu, 5}, Key::Up, {Shengdiao, 0}},
        {{Shengmu, 5}, Key::Up, {Hanzi, 2}, TILES},
        {{Shengmu, 12}, Key::Up, {Shengmu, 0}},
        {{Shengmu, 11}, Key::Down, {Shengmu, 22}},
        {{Shengmu, 14}, Key::Down, {Yunmu, 2}},
        {{Yunmu, 11}, Key::Up, {Shengmu, 22}},
        {{Yunmu, 24}, Key::Up, {Yunmu, 12}},
        {{Yunmu, 23}, Key::Down, {Yunmu, 34}},
        {{Yunmu, 30}, Key::Down, {Shengdiao, 0}},
        {{Shengdiao, 1}, Key::Up, {Yunmu, 34}},
        {{Shengdiao, 3}, Key::Right, {Shengdiao, 3}},
        {{Shengdiao, 1}, Key::Down, {Shengmu, 0}},
        {{Shengdiao, 1}, Key::Down, {Hanzi, 2}, TILES},
        {{Hanzi, 4}, Key::Up, {Shengdiao, 0}, TILES},
        {{Hanzi, 4}, Key::Down, {Shengmu, 0}, TILES},
        {{Hanzi, 2}, Key::Left, {Hanzi, 1}, TILES},
        {{Hanzi, 8}, Key::Right, {Hanzi, 8}, TILES},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.from.moved(c.arrow, c.tiles), c.to) << "case " << &c - cases;
}
