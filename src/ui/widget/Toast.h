#pragma once

#include "platform/display/Node.h"

/// A line of white text on a dark box, placed for the UI root. Global::alert() shows it.
class Toast : public Node {
public:
    explicit Toast(const QString& text);
};
