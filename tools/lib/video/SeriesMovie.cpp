#include "video/SeriesMovie.h"

#include "video/Storyboard.h"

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
constexpr std::array<Friend, 5> FRIENDS = {{{"panda", "熊猫", "xióng māo", "{compare}"},
                                            {"rabbit", "兔子", "tù zi", "{play}"},
                                            {"monkey", "猴子", "hóu zi", "{learnLip}"},
                                            {"cat", "小猫", "xiǎo māo", "{blue}"},
                                            {"frog", "青蛙", "qīng wā", "{practise}"}}};

speech::Utterance cub(const QString& text, const QString& pinyin)
{
    return {text, pinyin, speech::Voice::Guide, {"the series movie"}};
}

} // namespace

MovieData SeriesMovie::make(const ArtLibrary& library)
{
    Storyboard board(REST);

    board.play("effect/open");
    board.wait(30);
    const int hello = board.say(cub("小朋友们 好！我 是 小 老虎。", "xiǎo péng yǒu men hǎo wǒ shì xiǎo lǎo hǔ"));
    board.wait(BREATH);
    board.endScene(use("SeriesHelloScene", {{"hello", hello}}));

    board.wait(BREATH);
    const int invite = board.say(cub("来 认识 我的 好朋友！", "lái rèn shi wǒ de hǎo péng yǒu"));
    std::vector<Element> friends;
    for (const Friend& friendOf : FRIENDS) {
        board.wait(BREATH);
        const int named = board.say(cub(friendOf.name, friendOf.pinyin));
        friends.push_back(use("SeriesFriend", {{"at", QString("%1,0").arg(355 + 190 * qsizetype(friends.size()))},
                                               {"kind", friendOf.kind},
                                               {"label", friendOf.name},
                                               {"color", friendOf.color},
                                               {"start", named - 4}}));
    }
    board.wait(2 * BREATH);
    board.endScene(use("SeriesFriendsScene", {{"invite", invite}}, std::move(friends)));

    board.play("effect/great");
    board.wait(BREATH);
    const int cheer = board.say(cub("我们 一起 来 识字 吧！", "wǒ men yī qǐ lái shí zì ba"));
    board.wait(60);
    board.endScene(use("SeriesTogetherScene", {{"cheer", cheer}}));

    return board.compile(library, use("SeriesSetting"), SIZE);
}

} // namespace tools::video
