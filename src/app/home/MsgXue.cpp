#include "app/home/MsgXue.h"

#include "app/finder/FindfontPage.h"
#include "app/study/StudyScene.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int CARD_GRID = 1;

} // namespace

MsgXue::MsgXue() : MenuPopup("data/swf_ui/msg_xue", {"btn1", "btn2"}) {}

void MsgXue::openChoice(int choice)
{
    if (choice == CARD_GRID)
        make<StudyScene>()->startScene();
    else
        make<FindfontPage>()->startScene();
}

void MsgXue::announce(int choice)
{
    SoundPlayer::playTone(choice == CARD_GRID ? "003-06" : "003-17");
}
