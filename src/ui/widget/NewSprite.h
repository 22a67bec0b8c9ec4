#pragma once

#include "platform/display/Node.h"

/// A count on a red pill; "99+" for more than 99.
class NewSprite : public Node {
public:
    explicit NewSprite(unsigned num);

    const unsigned _num;
};
