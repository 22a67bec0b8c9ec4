/*
 * Scripts a narrated lesson on one character and compiles it to a movie. Director runs fourteen
 * scene methods in turn; each places its sounds on the shared storyboard, which moves its clock
 * on, and returns an element, often with the frames at which things happen. Speech must therefore
 * be placed before the element that refers to it is built. directInTime() repeats the whole
 * direction at ever brisker paces until the lesson fits, and make() adds the character's own art
 * to a copy of the library before compiling.
 */
#include "video/CharacterVideo.h"

#include "video/Spelling.h"
#include "video/Storyboard.h"

namespace tools::video {
namespace {

constexpr QSize SIZE(940, 550);
constexpr double PICTURE_SIDE = 200;
// A goal rather than a hard limit: the briskest pace is taken even when it runs longer.
constexpr int LONGEST_MILLIS = 45'000;
constexpr int BREATH = 6;

struct Pace {
    int rest = 0;          ///< The quiet frames after each scene.
    bool announces = true; ///< Whether the tiger says what comes next.
    int childsTurn = 30;   ///< Time for the child to say it too.
};

/// From leisurely to brisk: many strokes and a long sentence leave less time.
constexpr std::array<Pace, 6> PACES = {{{16}, {10}, {6}, {7, false}, {3, false}, {2, false, 18}}};

using Elements = std::vector<Element>;

/// Writes the scenes. Their order is fixed by the app's learning paths, which play the scenes
/// 1, 5, 9, 11, 14 (reading), 1, 5, 7, 14 (writing) and 12, 13, 14 (review); so each must stand by itself.
class Director {
public:
    // Keeps references to the subject and the script, so both must outlive it.
    Director(const Subject& subject, const Script& script, Pace pace)
        : _subject(subject), _script(script), _announces(pace.announces), _childsTurn(pace.childsTurn),
          _board(pace.rest), _syllable(Syllable::read(subject.pinyin, subject.origin))
    {}

    // Gives its storyboard away, hence callable only on an rvalue; each pace needs a new Director.
    Storyboard direct() &&
    {
        for (const auto scene :
             {&Director::showPicture, &Director::changeIntoCharacter, &Director::showStructure, &Director::spellOut,
              &Director::readCharacter, &Director::repeatCharacter, &Director::writeWithNames, &Director::countStrokes,
              &Director::readWord, &Director::repeatWord, &Director::readSentence, &Director::review,
              &Director::writeQuickly, &Director::praise})
            _board.endScene((this->*scene)());
        return std::move(_board);
    }

private:
    Element showPicture()
    {
        _board.play("effect/open");
        _board.wait(2 * BREATH);
        say("look");
        return use("LessonPictureScene");
    }

    Element changeIntoCharacter()
    {
        constexpr int CHANGE = 36;
        say("change");
        // Taken after the words, so the change starts once they have ended and has 36 frames to
        // run.
        const int change = _board.now();
        _board.play("effect/great");
        _board.wait(CHANGE);
        return use("LessonChangeScene", {{"change", change}});
    }

    Element showStructure()
    {
        // The structure's name doubles as the name of a script line, so each structure needs one;
        // line() throws otherwise.
        say("structure", {_script.line(_subject.composition.structure)});
        return use("LessonStructureScene",
                   {{"structure", _subject.composition.structure}, {"radical", _subject.composition.radical}});
    }

    Element spellOut()
    {
        const QList<SpeltPiece> pieces = spell(_syllable);
        Elements tiles;
        for (const SpeltPiece& piece : pieces) {
            const int start = _board.say(speech::utteranceOf(piece.sound, _subject.origin));
            _board.wait(BREATH);
            tiles.push_back(use("LessonSpeltPiece", {{"text", piece.written},
                                                     {"n", qsizetype(tiles.size()) + 1},
                                                     {"of", pieces.size()},
                                                     {"start", start}}));
        }
        // A syllable with nothing to spell has its tone named instead. The neutral tone is not
        // named, so then only the whole syllable is heard.
        if (pieces.isEmpty() && _syllable.tone != Syllable::NEUTRAL) {
            tiles.push_back(use("LessonTone",
                                {{"tone", _syllable.tone}, {"start", say("tone", {_script.number(_syllable.tone)})}}));
            _board.wait(BREATH);
        }
        return use("LessonSpellScene", {{"whole", sayAndPause(_subject.utterance(), BREATH)}}, tiles);
    }

    Element readCharacter()
    {
        const speech::Utterance words = _script.line("read", {_subject.utterance()});
        // The last onset marks the character itself, which holds only while the script's line ends
        // with it.
        const int reading = _board.say(words) + framesIn(speech::onsets(words).last());
        return use("LessonReadScene", {{"reading", reading}});
    }

    Element repeatCharacter()
    {
        say("repeat");
        return use("LessonRepeatScene", {{"reading", sayAndPause(_subject.utterance(), _childsTurn)}});
    }

    Element writeWithNames()
    {
        constexpr int QUICKEST_STROKE = 17;
        announce("write");
        const int first = _board.now();
        Elements strokes;
        Elements names;
        for (int n = 1; n <= strokeCount(); ++n) {
            // Names and strokes run in parallel, so there must be a name for each stroke.
            const Phrase& name = _subject.strokeNames[n - 1];
            const int start = _board.say(name.utterance());
            // Each stroke gets at least 17 frames: if a name starts at 100 and ends at 110, this
            // waits 7, to 117. The pen then stops at 115 and the name ends at 116, so both are
            // done before the next stroke begins. Longer names add 2 frames.
            _board.wait(std::max(2, start + QUICKEST_STROKE - _board.now()));
            strokes.push_back(writing(n, start, _board.now() - 2));
            const QRectF extent = _subject.strokes[n - 1].middle.boundingRect();
            names.push_back(use("LessonStrokeName", {{"n", n},
                                                     {"text", name.text},
                                                     {"start", start},
                                                     {"end", _board.now() - 1},
                                                     {"x", extent.center().x()},
                                                     {"y", extent.center().y()},
                                                     {"size", std::max(extent.width(), extent.height())}}));
        }
        names.push_back(use("LessonPaper", {}, strokes));
        return use("LessonWriteScene", {{"first", first}}, names);
    }

    Element countStrokes()
    {
        // Chinese counts two of a thing with another word than the digit, so 2 has its own line.
        say("count", {strokeCount() == 2 ? _script.line("two") : _script.number(strokeCount())});
        return use("LessonCountScene");
    }

    Element readWord()
    {
        announce("word");
        return use("LessonWordScene", {}, readAloud(_subject.word, "LessonWordBox"));
    }

    Element repeatWord()
    {
        say("yourTurn");
        const Elements boxes = readAloud(_subject.word, "LessonWordBox");
        const int turn = _board.now();
        _board.wait(_childsTurn);
        return use("LessonRepeatWordScene", {{"turn", turn}}, boxes);
    }

    Element readSentence()
    {
        announce("sentence");
        return use("LessonSentenceScene", {}, readAloud(_subject.sentence, "LessonSentenceCharacter"));
    }

    Element review()
    {
        const speech::Utterance words = _script.line("review", {_subject.utterance(), _subject.word.utterance()});
        // The character must be the second syllable of the script's line: `reading` takes the
        // onset at index 1.
        const int reading = _board.say(words) + framesIn(speech::onsets(words)[1]);
        return use("LessonReviewScene", {{"word", _subject.word.shown()}, {"reading", reading}});
    }

    Element writeQuickly()
    {
        constexpr int FRAMES = 72;
        // Strokes share about 72 frames: 8 strokes get 9 each, 3 get 16 rather than 24, and 20 get
        // 5 rather than 3, taking 100 in all. At least one stroke is required, as the count
        // divides.
        const int each = std::clamp(FRAMES / strokeCount(), 5, 16);
        int start = say("again");
        Elements strokes;
        for (int n = 1; n <= strokeCount(); ++n, start += each)
            strokes.push_back(writing(n, start, start + each));
        // The pen starts with the words, so only the time by which it outlasts them is added.
        _board.wait(std::max(0, start - _board.now()));
        return use("LessonRewriteScene", {}, {use("LessonPaper", {}, strokes)});
    }

    Element praise()
    {
        constexpr int PRAISES = 3;
        _board.play("effect/great");
        _board.wait(BREATH);
        // Picked by character code, so a character gets the same praise each time: 日 is 26085,
        // which divides by 3, and gets praise1.
        say("praise" + QString::number(1 + _subject.hanzi.unicode() % PRAISES));
        _board.wait(BREATH);
        return use("LessonPraiseScene");
    }

    /// Stroke `n` being written: the pen glides along its route and leaves a dab at each point.
    Element writing(int n, int start, int end) const
    {
        const QPolygon& route = _subject.strokes[n - 1].middle;
        const int last = static_cast<int>(route.size()) - 1;
        QMap<int, QString> keys;
        Elements dabs;
        for (int i = 0; i <= last; ++i) {
            // Spreads the points evenly, rounding up, from `start` to `end` - 1. With start 100,
            // end 115 and five points the frames are 100, 104, 107, 111 and 114. The route needs
            // at least two points, as `last` divides.
            const int frame = start + ((end - 1 - start) * i + last - 1) / last;
            // Where two points fall on one frame the later one wins for the pen, while both dabs
            // stay. The map also keeps the frames in order for the route.
            keys[frame] = QString("%1 x=%2 y=%3").arg(frame).arg(route[i].x()).arg(route[i].y());
            dabs.push_back(use("LessonDab", {{"x", route[i].x()}, {"y", route[i].y()}, {"start", frame}}));
        }
        return use("LessonWriting", {{"n", n}, {"start", start}, {"end", end}, {"route", keys.values().join(';')}},
                   dabs);
    }

    /// Says the words, and gives a template for each character and punctuation mark, timed to the speech.
    Elements readAloud(const Phrase& words, const QString& tag)
    {
        _board.wait(BREATH);
        const int start = _board.say(words.utterance());
        // These are dictionary tones, so the pinyin shows nǐ hǎo where the voice says ní hǎo.
        QList<Syllable> syllables = syllablesOf(words.text, words.pinyin, words.origin);
        QList<double> onsets = speech::onsets(words.utterance());
        // Must hold the same Chinese characters in the same order as the spoken text, since each
        // takes the next syllable and onset. Punctuation takes neither and gets a place without
        // pinyin or start.
        const QString text = words.shown();
        Elements places;
        for (const QChar character : text) {
            QVariantMap parameters{{"text", character}, {"n", qsizetype(places.size()) + 1}, {"of", text.size()}};
            if (isHanzi(character)) {
                parameters["pinyin"] = syllables.takeFirst().marked();
                parameters["start"] = start + framesIn(onsets.takeFirst());
            }
            places.push_back(use(tag, parameters));
        }
        return places;
    }

    int say(const QString& line, const QList<speech::Utterance>& gaps = {})
    {
        return _board.say(_script.line(line, gaps));
    }

    void announce(const QString& line)
    {
        if (_announces)
            say(line);
    }

    int sayAndPause(const speech::Utterance& words, int pause)
    {
        _board.wait(BREATH / 2);
        const int start = _board.say(words);
        _board.wait(pause);
        return start;
    }

    int strokeCount() const { return static_cast<int>(_subject.strokes.size()); }
    static int framesIn(double seconds) { return qRound(seconds * Storyboard::FRAME_RATE); }

    const Subject& _subject;
    const Script& _script;
    bool _announces;
    int _childsTurn;
    Storyboard _board;
    Syllable _syllable;
};

Storyboard directInTime(const Subject& subject, const Script& script)
{
    for (size_t i = 0;; ++i) {
        Storyboard board = Director(subject, script, PACES[i]).direct();
        if (board.bounds().last() <= LONGEST_MILLIS || i + 1 == PACES.size())
            return board;
    }
}

/// The constants and templates through which the scenes reach the character.
Element artOf(const Subject& subject)
{
    Elements outlines;
    for (const StrokeShape& stroke : subject.strokes) {
        QStringList points;
        for (const QPoint point : stroke.outline)
            points << QString("%1,%2").arg(point.x()).arg(point.y());
        // Outlines are numbered from 1, like the strokes, and each is tied to its own `n`.
        outlines.push_back(
            use("polygon", {{"if", QString("{n == %1}").arg(outlines.size() + 1)}, {"points", points.join(' ')}}));
    }
    const Element picture = use("g", {{"scale", PICTURE_SIDE / Character::PICTURE_SIDE}}, {subject.pictureArt()});
    const QString pinyin = Syllable::read(subject.pinyin, subject.origin).marked();
    return use(
        "art", {},
        {use("let",
             {{"lessonCharacter", subject.hanzi}, {"lessonPinyin", pinyin}, {"lessonStrokes", subject.strokes.size()}}),
         use("define", {{"id", "LessonPicture"}}, {picture}),
         use("define", {{"id", "LessonStroke"}, {"n", 1}}, outlines)});
}

} // namespace

CharacterVideo CharacterVideo::make(const Subject& subject, const Script& script, const ArtLibrary& library)
{
    const Storyboard board = directInTime(subject, script);

    // The copy keeps this character's definitions out of the shared library, as their ids are the
    // same for every character.
    ArtLibrary art = library;
    art.add(artOf(subject));
    return {board.compile(art, use("LessonSetting"), SIZE), board.bounds()};
}

} // namespace tools::video
