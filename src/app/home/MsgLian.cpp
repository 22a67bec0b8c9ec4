#include "app/home/MsgLian.h"

#include "app/study/PracticeScene.h"
#include "utils/sound/SoundPlayer.h"

MsgLian::MsgLian() : MenuPopup("data/swf_ui/msg_lian", {"btn"}) {}

void MsgLian::cameToRest()
{
    SoundPlayer::playTone("003-08");
}

void MsgLian::openChoice(int /*choice*/)
{
    SoundPlayer::playEffect("touch");
    make<PracticeScene>()->startScene();
}
