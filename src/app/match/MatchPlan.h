#pragma once

#include "entity/BiyibiHzInfo.h"

#include <QStringList>

#include <array>
#include <chrono>

/// The rounds of a match, which are the same for both players and for a ghost.
namespace MatchPlan {

using namespace std::chrono_literals;

inline constexpr int CHARACTERS = 6;

struct CardRound {
    int pairs;
    std::chrono::seconds limit;
};
inline constexpr std::array<CardRound, 4> CARD_ROUNDS{{{2, 15s}, {3, 20s}, {3, 20s}, {4, 25s}}};
/// Each character is paired with its picture and later with its sound.
inline constexpr int PAIRS = 2 * CHARACTERS;

/// The writing match has a round for each character.
inline constexpr auto WRITING_LIMIT = 20s;

/// How many pairs the first `rounds` card rounds hold.
int pairsIn(int rounds);
/// The cards of round `index` for the six `hzs`, pair by pair.
QList<BiyibiHzInfo> getTestDatas(const QStringList& hzs, int index);

} // namespace MatchPlan
