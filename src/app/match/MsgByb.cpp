/*
 * Starts the lobby scene for the chosen match; a choice other than 1 means writing.
 */
#include "app/match/MsgByb.h"

#include "app/match/BiyibiScene.h"

MsgByb::MsgByb() : MenuPopup("data/swf_ui/msg_byb", {"btn1", "btn2"}) {}

void MsgByb::openChoice(int choice)
{
    make<BiyibiScene>(choice == 1 ? BiyibiScene::CARD_MATCH : BiyibiScene::WRITING_MATCH)->startScene();
}
