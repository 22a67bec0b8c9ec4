/*
 * Writes match state into movie clips by path. The opponent and the kind come from BiyibiScene's
 * statics, the child from Global::__userInfo, so both must be filled before a scene calls in, and
 * the paths must exist in its movie.
 */
#include "app/match/MatchArt.h"

#include "app/match/BiyibiScene.h"
#include "ui/Global.h"
#include "utils/web/UserInfo.h"

void MatchArt::showKind(const Node& parent, const QString& path)
{
    // Kinds count from 0 but frames from 1: the card match shows frame 1, the writing match frame
    // 2.
    parent.child<Clip>(path)->stopAt(BiyibiScene::_type + 1);
}

void MatchArt::showHead(const Node& parent, const QString& path, int headimgid)
{
    const auto head = parent.child<Clip>(path + "/headimg");
    head->stopAt(headimgid <= head->totalFrames() ? headimgid : 1);
}

void MatchArt::showText(const Node& parent, const QString& path, const QString& text)
{
    parent.child<TextField>(path)->setText(text);
}

void MatchArt::showPlayers(const Node& parent, const QString& ownHead, const QString& opponentHead)
{
    showKind(parent, "bg");
    showHead(parent, ownHead, Global::__userInfo->_defheadid);
    showHead(parent, opponentHead, BiyibiScene::_opponentHeadid);
}

void MatchArt::showNames(const Node& parent, const QString& ownField, const QString& opponentField)
{
    showText(parent, ownField, Global::__userInfo->_nickname);
    showText(parent, opponentField, BiyibiScene::shownOpponentName());
}
