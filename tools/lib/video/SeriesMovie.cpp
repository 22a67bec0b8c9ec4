/*
 * Makes a movie of four scenes: a greeting, five friends, four characters shown with pictures, and
 * a cheer. The words sit in Lines and two tables; words() lists them and make() speaks them, in
 * the same order and through the same helpers, so a row added to a table reaches both. make()
 * places each utterance on the storyboard first and passes the frame it returns to the templates,
 * so that the pictures follow the voice.
 */
#include "video/SeriesMovie.h"

#include "video/Storyboard.h"

#include <source_location>

namespace tools::video {
namespace {

constexpr QSize SIZE(1280, 720);
constexpr int REST = 14;
constexpr int BREATH = 8;

struct Friend {
    const char* kind;
    const char* name;
    const char* pinyin;
    const char* color;
};

/// In the order in which the cub brings them in, left to right.
constexpr std::array<Friend, 5> FRIENDS = {{{"panda", "熊猫老师", "xióng māo lǎo shī", "{compare}"},
                                            {"rabbit", "小兔子", "xiǎo tù zi", "{play}"},
                                            {"monkey", "小猴子", "xiǎo hóu zi", "{learnLip}"},
                                            {"cat", "小花猫", "xiǎo huā māo", "{blue}"},
                                            {"frog", "小青蛙", "xiǎo qīng wā", "{practise}"}}};

struct Picture {
    const char* character;
    const char* pinyin;
    const char* icon;
    const char* color;
};

/// Characters that still look like what they mean.
constexpr std::array<Picture, 4> PICTURES = {{{"日", "rì", "sun", "#FFF0C9"},
                                              {"月", "yuè", "crescent-moon", "#ECE3FF"},
                                              {"山", "shān", "mountain", "#DCEFFF"},
                                              {"木", "mù", "deciduous-tree", "#E3F6D8"}}};

/// Its line here, so that a fault in the words is found where they are written.
Origin here(const std::source_location& place = std::source_location::current())
{
    // `place` has to be a default argument: it is evaluated for the call of here(), while in the
    // body it would give this function's own line each time.
    return {"tools/lib/video/SeriesMovie.cpp", static_cast<int>(place.line())};
}

speech::Utterance cub(const QString& text, const QString& pinyin, const Origin& origin)
{
    return {text, pinyin, speech::Voice::Guide, origin};
}

speech::Utterance teacher(const QString& text, const QString& pinyin, const Origin& origin)
{
    return {text, pinyin, speech::Voice::Teacher, origin};
}

/// What is said between the friends and the pictures, in order.
struct Lines {
    // Spaces mark words and steer the tones: in 小 老虎, 老 rises within its word first, so 小 stays
    // low. Written as one word, both would rise.
    speech::Utterance hello = cub("小朋友们 好！我 是 小 老虎。", "xiǎo péng you men hǎo wǒ shì xiǎo lǎo hǔ", here());
    speech::Utterance invite = cub("来 认识 我的 好朋友！", "lái rèn shi wǒ de hǎo péng you", here());
    speech::Utterance hidden = teacher("汉字 里 藏着 画。", "hàn zì li cáng zhe huà", here());
    // Pinyin is given in dictionary tones: 一 is yī here and falls in speech before 起.
    speech::Utterance cheer = cub("我们 一起 来 识字 吧！", "wǒ men yī qǐ lái shí zì ba", here());
};

speech::Utterance nameOf(const Friend& friendOf)
{
    return cub(friendOf.name, friendOf.pinyin, here());
}

speech::Utterance readingOf(const Picture& picture)
{
    return teacher(picture.character, picture.pinyin, here());
}

} // namespace

QList<speech::Utterance> SeriesMovie::words()
{
    const Lines lines;
    QList<speech::Utterance> words = {lines.hello, lines.invite};
    for (const Friend& friendOf : FRIENDS)
        words << nameOf(friendOf);
    words << lines.hidden;
    for (const Picture& picture : PICTURES)
        words << readingOf(picture);
    return words << lines.cheer;
}

MovieData SeriesMovie::make(const ArtLibrary& library)
{
    const Lines lines;
    Storyboard board(REST);

    board.play("effect/open");
    board.wait(30);
    const int hello = board.say(lines.hello);
    board.wait(BREATH);
    board.endScene(use("SeriesHelloScene", {{"hello", hello}}));

    board.wait(BREATH);
    const int invite = board.say(lines.invite);
    std::vector<Element> friends;
    for (const Friend& friendOf : FRIENDS) {
        board.wait(BREATH);
        const int named = board.say(nameOf(friendOf));
        // Friends stand 190 apart, at 355, 545, 735, 925 and 1115. Each starts 4 frames ahead of
        // its name; the breath of 8 before the name keeps that after the previous words.
        friends.push_back(use("SeriesFriend", {{"at", QString("%1,0").arg(355 + 190 * qsizetype(friends.size()))},
                                               {"kind", friendOf.kind},
                                               {"label", friendOf.name},
                                               {"color", friendOf.color},
                                               {"start", named - 4}}));
    }
    board.wait(2 * BREATH);
    board.endScene(use("SeriesFriendsScene", {{"invite", invite}}, std::move(friends)));

    const int hidden = board.say(lines.hidden);
    std::vector<Element> pictures;
    for (const Picture& picture : PICTURES) {
        board.wait(2 * BREATH);
        const int read = board.say(readingOf(picture));
        // Characters stand at 430, 630, 830 and 1030. Unlike the friends, each starts on the very
        // frame of its reading.
        pictures.push_back(
            use("SeriesPictureCharacter", {{"at", QString("%1,0").arg(430 + 200 * qsizetype(pictures.size()))},
                                           {"icon", picture.icon},
                                           {"text", picture.character},
                                           {"color", picture.color},
                                           {"start", read}}));
    }
    board.wait(2 * BREATH);
    board.endScene(use("SeriesPicturesScene", {{"hidden", hidden}}, std::move(pictures)));

    board.play("effect/great");
    board.wait(BREATH);
    const int cheer = board.say(lines.cheer);
    // Holds the last picture for 60 frames after the cheer, before the rest that the board adds to
    // each scene.
    board.wait(60);
    board.endScene(use("SeriesTogetherScene", {{"cheer", cheer}}));

    return board.compile(library, use("SeriesSetting"), SIZE);
}

} // namespace tools::video
