#pragma once

#include "platform/text/TextField.h"
#include "ui/widget/GridSprite.h"

/// A labelled cell that shows its focus colour while it is pressed.
class ButtonSprite : public GridSprite {
public:
    ButtonSprite(int w, int h, int ellipse = 0, bool bBg = true);

    /// A `labelSize` of 0 means three fifths of the height.
    void load(const QString& label = {}, int labelSize = 0);
    /// The text also becomes the button's name.
    void setButtonText(const QString& text);
    /// The opacity of the background alone.
    void setAlpha(double alpha);

    void clickHandle() override {}

    int _labelSize = 0;

private:
    Ref<TextField> _label;
};
