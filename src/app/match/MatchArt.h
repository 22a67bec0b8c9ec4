#pragma once

class Node;
class QString;

/// Fills in what the movies of the two-player game have in common.
namespace MatchArt {

/// Puts a clip that differs between the kinds of match on the frame of the present kind.
void showKind(const Node& parent, const QString& path);

/// `path` names the holder of a `headimg`. A number out of range shows the first head.
void showHead(const Node& parent, const QString& path, int headimgid);

void showText(const Node& parent, const QString& path, const QString& text);

/// The setting `bg`, and the heads of the child and the present opponent.
void showPlayers(const Node& parent, const QString& ownHead, const QString& opponentHead);
void showNames(const Node& parent, const QString& ownField, const QString& opponentField);

} // namespace MatchArt
