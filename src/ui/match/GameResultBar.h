#pragma once

#include "entity/BiyibiResultInfo.h"
#include "platform/display/Node.h"

/// A row for each match character with both players' counts: green where it was cleared, else red.
class GameResultBar : public Node {
public:
    explicit GameResultBar(const BiyibiResultInfo& info);
};
