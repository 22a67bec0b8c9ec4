/*
 * Plays the character finder as a child would, by taps, swipes and remote keys, and compares the
 * pinyin line, the row of characters and the sounds with the database in Global::_data. The
 * fixture opens the page anew for each test, and its helpers read the page's state back as plain
 * strings. One test opens no page and checks the font against the course words instead.
 */
#include "app/finder/FindfontPage.h"

#include "app/finder/MsgHanzi.h"
#include "app/video/HanZiStrokesPage.h"
#include "app/video/VideoTV.h"
#include "common/Tool.h"
#include "support/GameRig.h"
#include "utils/store/CardInfo.h"
#include "utils/store/DataUtil.h"

#include <QRawFont>
#include <QSet>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Finder : public testing::Test, protected GameRig {
protected:
    Finder() { start<FindfontPage>(); }

    QString line() { return find<TextField>("pinyinLine")->text(); }

    // The tiles are named after their characters, which is also why a test can tap "hanziSp/山".
    QStringList row()
    {
        QStringList characters;
        for (const auto& tile : find("hanziSp")->children())
            characters << tile->name();
        return characters;
    }

    QString arrows() { return QString(shows("leftMc") ? "<" : "") + (shows("rightMc") ? ">" : ""); }

    /// The keys of a syllable like "jue2"; empty when the keyboard cannot spell it.
    static QString keysOf(const QString& py)
    {
        QString initial;
        for (const QString& letters : SyllableChoice::INITIALS) {
            // The longest match wins: "zhong1" begins with both z and zh, and only zh leaves a
            // final that exists.
            if (py.startsWith(letters) && letters.size() > initial.size())
                initial = letters;
        }
        // For "jue2" the rest "ue2" loses its tone and becomes "ue", then "üe" because of the j,
        // which gives "j üe 2". "lv4" gives "l ü 4".
        QString rest = py.mid(initial.size()).chopped(1).replace('v', u'ü');
        // The check for an empty initial is needed because contains() is true for an empty string.
        if (!initial.isEmpty() && QString("jqxy").contains(initial) && rest.startsWith('u'))
            rest[0] = u'ü';
        // Trimming removes the blank that a missing initial leaves in front, as in "er 2".
        return SyllableChoice::FINALS.contains(rest) ? (initial + ' ' + rest + ' ' + py.back()).trimmed() : QString();
    }
};

} // namespace

TEST_F(Finder, FindsTheCharactersOfEverySyllableItCanSpell)
{
    QSet<QString> spelled;
    QStringList unspelled;
    QStringList empty;
    for (const QString& py : Global::_data->getpyGroupByPy("")) {
        const QString keys = keysOf(py);
        if (keys.isEmpty() || !py.back().isDigit()) {
            unspelled << py;
            continue;
        }
        spell(py.startsWith('b') ? "p p" : "b b"); // Clears the keyboard, unless that initial was the chosen one.
        // If b was still chosen, the first tap cleared it and the second chose it again, so the
        // line now reads "b". Tapping that once more clears it.
        if (!line().isEmpty())
            spell(line());
        spell(keys);
        const QString pinyin = Global::_data->getPinyinByPy(py);
        // The row holds six tiles at most, so only the first six characters are compared.
        ASSERT_EQ(line(), pinyin);
        ASSERT_EQ(row(), Global::_data->getHzByPinyin(pinyin).mid(0, 6)) << py.toStdString();
        if (row().isEmpty())
            empty << py;
        spelled << py;
    }
    // The built-in database knows only syllables that the keyboard can spell, each with its characters.
    EXPECT_THAT(unspelled, IsEmpty());
    EXPECT_THAT(empty, IsEmpty());
    // An empty list of syllables would pass the two checks above, so the number and a few awkward
    // spellings are checked as well.
    EXPECT_GT(spelled.size(), 1000);
    EXPECT_THAT(spelled, IsSupersetOf({"ju1", "lv4", "nve4", "yuan2", "er2"}));
}

TEST(FinderWords, AreDrawnWhollyInTheCharacterFont)
{
    // No page is needed here: the font file itself is asked about each character, and the failure
    // message then lists the missing ones, once each.
    const QRawFont font(tools::outputPath(QString("data/fonts/") + Global::CHFONT), 100);
    ASSERT_TRUE(font.isValid());
    SqliteUtil courses;
    ASSERT_TRUE(courses.open(tools::outputPath("data/zi.db"), SqliteUtil::Mode::ReadOnly));
    QString missing;
    for (const auto& row : courses.query("select hz || ci as text from zi")) {
        for (const QChar hanzi : row["text"].toString()) {
            if (!font.supportsCharacter(hanzi) && !missing.contains(hanzi))
                missing += hanzi;
        }
    }
    EXPECT_EQ(missing, "");
}

TEST_F(Finder, SpeaksItsKeysAndRefusesDeadEnds)
{
    EXPECT_THAT(playing(), Contains("tone/S-001"));
    takeSounds();
    // The 4 is refused because no final is chosen yet, and the u because after j the key must be
    // ü. The two accepted keys speak their own sounds, and the line then writes that ü as u.
    spell("4 j u ü");
    EXPECT_THAT(takeSounds(), ElementsAre("effect/error", "yinbiao/MC-PY-SM12", "effect/error", "yinbiao/MC-PY-YM06"));
    EXPECT_EQ(line(), "ju");
    EXPECT_THAT(playing(), Not(Contains("tone/S-001")));

    // The tone completes the syllable, which is then spoken once. The second j switches the
    // initial off and takes the line and the row with it.
    spell("2");
    EXPECT_EQ(takeSounds().filter("sound/py/ju2").size(), 1);
    spell("j");
    EXPECT_EQ(line(), "");
    EXPECT_THAT(row(), IsEmpty());
}

TEST_F(Finder, WorksWithoutItsSyllableSoundsWhenOffline)
{
    // The sounds of the keys still play without the server. The sound of the syllable is left out
    // silently, with no toast, and the detail opens all the same.
    server.stop();
    takeSounds();
    spell("sh an 1");
    tap("hanziSp/山");
    EXPECT_TRUE(isOpen<MsgHanzi>());
    EXPECT_THAT(takeSounds(), ElementsAre("yinbiao/MC-PY-SM20", "yinbiao/MC-PY-YM16"));
    EXPECT_THAT(takeToasts(), IsEmpty());
}

TEST_F(Finder, PagesThroughManyCharacters)
{
    spell("sh i 4");
    const QStringList all = Global::_data->getHzByPinyin(line());
    // With more than twelve characters a first step to the right cannot reach the end, so both
    // arrows must show after it.
    ASSERT_GT(all.size(), 12);
    EXPECT_EQ(arrows(), ">");

    tap("rightMc");
    // While the row slides it holds the old six tiles and the new six together.
    EXPECT_EQ(row(), all.mid(0, 12));
    press(Qt::Key_Escape); // Ignored while the row slides.
    wait(1250ms);
    EXPECT_EQ(row(), all.mid(6, 6));
    EXPECT_EQ(arrows(), "<>");

    while (shows("rightMc")) {
        tap("rightMc");
        wait(1250ms);
    }
    // The last page is filled up to six. With 15 characters it shows indices 9 to 14, and one step
    // back shows 3 to 8.
    EXPECT_EQ(row(), all.last(6));
    tap("leftMc");
    wait(1250ms);
    EXPECT_EQ(row(), all.last(12).first(6));
}

TEST_F(Finder, WorksWithTheRemoteAlone)
{
    const auto keys = [this](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            press(key);
    };
    // The first arrow only brings the hand to b. Two steps down lead through the second row of
    // initials to the finals, and three to the right reach i. Three more down lead to the tones,
    // where three to the right stand on the fourth.
    keys(Qt::Key_Down);
    EXPECT_TRUE(shows("b/hand"));
    keys(Qt::Key_Return);
    keys(Qt::Key_Down, 2);
    keys(Qt::Key_Right, 3);
    keys(Qt::Key_Return);
    keys(Qt::Key_Down, 3);
    keys(Qt::Key_Right, 3);
    keys(Qt::Key_Return);
    ASSERT_EQ(line(), "bì");

    const QStringList all = Global::_data->getHzByPinyin("bì");
    keys(Qt::Key_Down);
    // Six steps from the first tile reach index 6, one beyond the visible six, so the row moves on
    // by a single character.
    keys(Qt::Key_Right, 6);
    EXPECT_FALSE(shows("hand"));
    EXPECT_EQ(row(), all.mid(1, 6));
    keys(Qt::Key_Return);
    EXPECT_THAT(texts(), Contains(all[6]).Times(2)) << "on its tile and in the detail";

    keys(Qt::Key_Escape);
    EXPECT_FALSE(isOpen<MsgHanzi>());
    // Gives the visit a length that must show in the time count; the steps before it may add to
    // it, hence "at least".
    wait(3s);
    keys(Qt::Key_Escape);
    EXPECT_FALSE(isOpen<FindfontPage>());
    EXPECT_TRUE(BaseScene::mainScene()->isOnStage());
    EXPECT_EQ(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::XYX_2_COUNT), 1);
    EXPECT_GE(AppRuningInfo::getRuningInfo().getInfoByKey(AppRuningInfo::XYX_2_TIME), 3);
}

TEST_F(Finder, TheDetailStepsThroughTheListAndStopsAtItsEnds)
{
    spell("sh an 1");
    const QStringList all = Global::_data->getHzByPinyin(line());
    // The character of the detail is the last text but one on the stage.
    const auto shown = [this] { return texts().last(2).first(); };
    tap("hanziSp/" + all[0]);
    swipe({1, 0});
    EXPECT_EQ(shown(), all[0]);
    swipe({-1, 0});
    EXPECT_EQ(shown(), all[1]);
    // More presses than the list has steps left, so the detail must stop at the last character and
    // not start over.
    for (int i = 0; i < all.size(); ++i)
        press(Qt::Key_Right);
    EXPECT_EQ(shown(), all.last());

    // The next checks need a character without this entry. It gets no button for writing, and its
    // cartoon button answers with one sound and no video.
    ASSERT_FALSE(Global::_data->hzExistEncInfo(all.last()));
    EXPECT_FALSE(shows("write_mc"));
    takeSounds();
    tap("playCartoon");
    EXPECT_EQ(takeSounds().size(), 1);
    EXPECT_FALSE(isOpen<VideoTV>());

    tap(QPointF(60, 400));
    EXPECT_FALSE(isOpen<MsgHanzi>());
    EXPECT_EQ(row(), all.mid(0, 6));
}

TEST_F(Finder, TheDetailLeadsToTheStrokesAndToTheCartoonWhichCountsAsStudy)
{
    spell("sh an 1");
    tap("hanziSp/山");
    tap("write_mc");
    EXPECT_TRUE(isOpen<HanZiStrokesPage>());
    wait(1s);
    press(Qt::Key_Escape);
    // Looking at the strokes does not count as study.
    EXPECT_THAT(CardInfo::getStudyCard(), IsEmpty());

    // Drops the earlier requests, so that the one found below comes from the cartoon. The card
    // must be recorded both on the device and with the server.
    takeRequests();
    tap("playCartoon");
    EXPECT_TRUE(isOpen<VideoTV>());
    EXPECT_THAT(CardInfo::getStudyCard(), ElementsAre(CardInfo::getCardIdByHz("山").first().id));
    EXPECT_THAT(takeRequests(), Contains("SetCardStudyRec"));
}
