/*
 * Checks the rules of the character games directly, without launching the app. Small helpers turn
 * strings into question lists and counts of cells into ink maps, so that a case can be written as
 * plain text and numbers. The rules that draw at random are seeded first and then run many times,
 * which makes the sets they gather repeatable. The mosaic and scratch tests sit right at a limit,
 * with one case on either side of it.
 */
#include "app/games/Choices.h"
#include "app/games/Mosaic.h"
#include "app/games/ScratchCover.h"
#include "platform/core/Chance.h"
#include "support/Printers.h"

#include <QSet>

#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

namespace {

constexpr int DRAWS = 200;

// Gives the questions nothing but their character. The loop takes one QChar at a time, so it suits
// characters that fit in a single UTF-16 unit.
QuestionList listOf(const QString& characters)
{
    QuestionList questions;
    for (const QChar hz : characters)
        questions.push_back({hz});
    return questions;
}

QString sorted(QString characters)
{
    // The sort has to come first, because std::unique drops only neighbouring repeats. What is
    // left is a set written as a string, whose size counts distinct characters.
    std::ranges::sort(characters);
    characters.truncate(std::unique(characters.begin(), characters.end()) - characters.begin());
    return characters;
}

/// The first `count` cells, row by row, hold the faintest possible ink.
InkMap inked(QSize size, int count)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // With a width of 8 and a count of 9, cells 0 to 7 fill the top row and cell 8 lands at (0,
    // 1). The count must not exceed the number of cells.
    for (int i = 0; i < count; ++i)
        picture.setPixel(i % size.width(), i / size.width(), qRgba(0, 0, 0, 1));
    return InkMap(picture);
}

} // namespace

TEST(QuestionList, HasEachCharacterOnceFromTheFirstCardThatHoldsIt)
{
    const QHash<int, QString> cards{{1, "大山"}, {2, "爸爸"}, {3, "山水"}};
    // Card 3 is named twice and card 9 has no text, and neither may add a question. 山 is on cards
    // 3 and 1 but belongs to 3, which is asked for first. The last number is the character's place
    // in the card's text.
    const auto ask = [&] { return questionsOf({3, 1, 2, 3, 9}, [&](int id) { return cards.value(id); }); };
    EXPECT_THAT(ask(), UnorderedElementsAre(GameQuestion{"山", 3, 0}, GameQuestion{"水", 3, 1},
                                            GameQuestion{"大", 1, 0}, GameQuestion{"爸", 2, 0}));

    chance::seed(1);
    QSet<QString> openers;
    for (int i = 0; i < DRAWS; ++i)
        openers << ask().last().hz;
    // Each of the four questions must come last at least once in 200 draws, so the order really is
    // shuffled.
    EXPECT_EQ(openers.size(), 4);
}

TEST(Choices, ComeFromTheStarterCharactersUntilSevenAreStudied)
{
    // Six studied characters are too few, so the pool is the twelve starter ones; a seventh
    // switches to the studied characters alone.
    const std::pair<QString, QString> cases[] = {
        {"山一二三四五", "老鼠龙舟山谷虎王推开杏子"},
        {"山一二三四五六", "山一二三四五六"},
    };
    chance::seed(1);
    for (const auto& [studied, expected] : cases) {
        QString seen;
        QSet<int> places;
        for (int i = 0; i < DRAWS; ++i) {
            const Choices choices = Choices::among(listOf(studied), "山");
            // A repeated choice would make the sorted string shorter than COUNT.
            ASSERT_EQ(sorted(choices.characters.join("")).size(), Choices::COUNT);
            ASSERT_EQ(choices.characters[choices.right], "山");
            seen += choices.characters.join("");
            places << choices.right;
        }
        // Equality works both ways: nothing from outside the pool was offered, and everything in
        // it came up at some time.
        EXPECT_EQ(sorted(seen), sorted(expected));
        EXPECT_EQ(places.size(), Choices::COUNT);
    }
}

TEST(WordQuestion, AsksForTheOtherHalfOfTheWord)
{
    // The blank is the index of the hidden character. In 高山 the asker knows 山, so place 0 is
    // hidden; in 爸爸 both halves match and the first is taken.
    const struct {
        QString hz, word;
        int blank;
        QString answer;
    } cases[] = {{"山", "高山", 0, "高"}, {"山", "山羊", 1, "羊"}, {"爸", "爸爸", 0, "爸"}};
    for (const auto& c : cases) {
        const auto question = WordQuestion::about(c.hz, c.word, "一二三").value();
        EXPECT_EQ(question.blank, c.blank);
        EXPECT_EQ(question.choices.characters[question.choices.right], c.answer);
        EXPECT_THAT(question.choices.characters, UnorderedElementsAre(c.answer, "一", "二", "三"));
    }
    // Spare characters are cut off at COUNT. The refusals below are for too few other characters,
    // a word of three characters, and no word at all.
    EXPECT_EQ(WordQuestion::about("山", "高山", "一二三四五").value().choices.characters.size(), Choices::COUNT);
    EXPECT_FALSE(WordQuestion::about("山", "高山", "一二"));
    EXPECT_FALSE(WordQuestion::about("山", "火焰山", "一二三"));
    EXPECT_FALSE(WordQuestion::about("山", "", "一二三"));
}

TEST(Mosaic, ABlockIsGreyWhenItHoldsMoreInkThanItsSide)
{
    EXPECT_EQ(Mosaic::picture(inked({8, 8}, 8), 8).pixelColor(7, 7), Qt::white);
    EXPECT_NE(Mosaic::picture(inked({8, 8}, 9), 8).pixelColor(7, 7), Qt::white);
    // Only one block of 8 fits into 12 cells, so the cell at (8, 8) stays white although every
    // cell is inked.
    EXPECT_EQ(Mosaic::picture(inked({12, 12}, 144), 8).pixelColor(8, 8), Qt::white) << "beyond the last whole block";
}

TEST(Mosaic, GetsFinerAndDarkerWithTheTicks)
{
    const QSet<int> all{0x00, 0x33, 0x66, 0x99, 0xCC};
    const QSet<int> dark{0x00, 0x33};
    // Each pair is the block size at that tick and the greys it may use. Every size divides 400,
    // so no white margin gets into the set of greys found.
    const std::pair<int, QSet<int>> ticks[] = {{40, all}, {25, all},  {20, all},  {20, all}, {16, all},
                                               {16, all}, {10, dark}, {10, dark}, {8, dark}};
    const InkMap ink = inked({400, 400}, 400 * 400);
    chance::seed(1);
    for (int tick = 0; const auto& [size, greys] : ticks) {
        EXPECT_EQ(Mosaic::blockSize(tick++), size);
        const QImage picture = Mosaic::picture(ink, size);
        QSet<int> used;
        for (int i = 0; i < 400 * 400; ++i)
            used << qRed(picture.pixel(i % 400, i / 400));
        EXPECT_EQ(used, greys) << size;
    }
}

TEST(ScratchCover, ShowsEnoughAboveEightyFivePercentOfTheInk)
{
    // A line of 100 ink cells that begins at (500, 400); a circle on that line reaches 50 to the right.
    const struct {
        // From x = 535 the circle reaches 585, which bares 85 of the 100 cells, exactly the limit
        // and not above it. A nudge to 535.2 gets past it. At 700 the circle begins beyond the
        // ink, and a map without ink is not enough even when scratched.
        int ink;
        double x;
        bool isEnough;
    } cases[] = {{100, 535, false}, {100, 535.2, true}, {100, 700, false}, {0, 550, false}};
    for (const auto& c : cases) {
        ScratchCover cover({380, 225, 530, 410}, inked({100, 1}, c.ink), {500, 400});
        cover.scratch({c.x, 400.5});
        // The second scratch at the same spot must not count its cells again, or 85 would become
        // 170 and pass.
        cover.scratch({c.x, 400.5});
        EXPECT_EQ(cover.showsEnough(), c.isEnough) << c.x;
    }
}

TEST(ScratchCover, TellsWhetherAScratchTookAnythingOff)
{
    ScratchCover cover({380, 225, 530, 410}, {}, {});
    EXPECT_TRUE(cover.scratch({380, 250}));
    EXPECT_FALSE(cover.scratch({380, 250}));
    // The cover spans x from 380 to 910, so a scratch centred on its right edge still bites into
    // it, while one at (100, 100) is too far away to touch it. There is no ink here: the answer is
    // about the cover alone.
    EXPECT_TRUE(cover.scratch({910, 610}));
    EXPECT_FALSE(cover.scratch({100, 100}));
}
