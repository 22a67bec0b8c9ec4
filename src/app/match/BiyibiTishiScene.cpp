/*
 * Picks the movie by the kind of match, so BiyibiScene::_type must be set before construction;
 * once that movie has played, the same socket goes on to BiyibiCutScene.
 */
#include "app/match/BiyibiTishiScene.h"

#include "app/match/BiyibiCutScene.h"
#include "app/match/BiyibiScene.h"
#include "app/match/MatchArt.h"

BiyibiTishiScene::BiyibiTishiScene(Ref<SocketClient> socket)
    : MatchScene(BiyibiScene::isCardMatch() ? "data/swf_ui/biyibi_tishiscene" : "data/swf_ui/biyibi_tishiscene2",
                 std::move(socket))
{}

void BiyibiTishiScene::completeHandler()
{
    MatchScene::completeHandler();
    MatchArt::showText(*_rootMC, "mc/pkhz", BiyibiScene::_pkStudyHz);
    removeBiyibiScene();
    whenPlayed([this] { goOn(make<BiyibiCutScene>(_socket)); });
}
