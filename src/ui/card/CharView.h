#pragma once

#include "platform/text/TextField.h"
#include "ui/widget/GridSprite.h"

/// A cell of a fixed size with a short text in its middle.
class CharView : public GridSprite {
public:
    enum class Font { Hanzi, Pinyin, Interface };

    /// Without a width it is square; without `ellipse` its corners follow its height.
    explicit CharView(int h, int w = 0, int ellipse = -1, bool bBg = true);

    /// Without a `textSize` the text takes four fifths of the height.
    void load(const QString& text, Font type = Font::Hanzi, int textSize = 0, quint32 charCol = 0);

private:
    Ref<TextField> _hztf;
};

/// A character in its writing box. Taps pass through it.
class CharLineView : public CharView {
public:
    CharLineView(int w, int h);
};
