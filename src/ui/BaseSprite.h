#pragma once

#include "platform/text/RichText.h"
#include "platform/text/TextField.h"

/// Ready text fields that take no pointer input. Each starts with a box that suits its text.
class BaseSprite {
public:
    BaseSprite() = delete;

    /// Interface text; the box is 10 wider and higher than the text.
    static Ref<TextField> createTextEng(const QString& eng, double size, bool bold = false, Align algin = Align::Center,
                                        quint32 color = 0, double letterSpa = 0, double leading = 0);
    static Ref<RichText> createTextEngHTML(const QString& eng, double size, bool bold = false,
                                           Align algin = Align::Center, double letterSpa = 0);
    /// Half a size wide for each letter and two sizes high. Wide letters may stand out of the box.
    static Ref<TextField> createTextPy(const QString& py, double size, quint32 pyColor = 0);
    /// One character's square.
    static Ref<TextField> createTextHz(const QString& hz, double size, quint32 hzColor = 0, double letterSpa = 0,
                                       bool wordWrap = false, Align algin = Align::Center);
};
