/*
 * Offers four games as menu buttons and starts the one chosen. It also supplies their questions:
 * each GamePage calls testArr() when it is made and keeps that list as its own.
 */
#include "app/games/MsgWang.h"

#include "app/games/GlassPageTV.h"
#include "app/games/GuessPageTV.h"
#include "app/games/ShakePageTV.h"
#include "app/games/WipePageTV.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/store/CardInfo.h"

namespace {

enum Choice { Glass = 1, Wipe, Guess, Shake };

constexpr int COLUMNS = 2;
/// The games' spoken names are the tones that follow this one.
constexpr int TONE_BEFORE_NAMES = 17;

} // namespace

MsgWang::MsgWang() : MenuPopup("data/swf_ui/msg_wang", {"btn1", "btn2", "btn3", "btn4"}, COLUMNS) {}

QuestionList MsgWang::testArr()
{
    // Where both lists hold a character, the card from the first one is used. A card without info
    // gives an empty string and so no question.
    return questionsOf(CardInfo::getDayStudyCard() + CardInfo::getStudyCard(true), [](int id) {
        const auto card = CardInfo::info(id);
        return card ? card->hz : QString();
    });
}

void MsgWang::openChoice(int choice)
{
    switch (choice) {
    case Glass:
        make<GlassPageTV>()->startScene();
        break;
    case Wipe:
        make<WipePageTV>()->startScene();
        break;
    case Guess:
        make<GuessPageTV>()->startScene();
        break;
    case Shake:
        make<ShakePageTV>()->startScene();
        break;
    }
}

void MsgWang::announce(int choice)
{
    // Glass, which is 1, gives 003-18, and Shake, which is 4, gives 003-21.
    SoundPlayer::playTone("003-" + QString::number(TONE_BEFORE_NAMES + choice));
}

bool MsgWang::actsWhileMoving(Key key) const
{
    return key == Key::Left || key == Key::Right || key == Key::Back;
}
