#pragma once

#include "platform/movie/Clip.h"

/// The tiger with one line of advice, in stage coordinates.
class TishiBox : public Node {
public:
    /// With `alp` it dims the whole stage, and that layer takes the pointer.
    explicit TishiBox(const QString& str, bool alp = true);

    const QString _str;

private:
    Ref<Clip> _dialogTishi;
};
