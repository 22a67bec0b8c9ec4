#include "platform/text/Fonts.h"

#include "support/Rig.h"
#include "ui/Global.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

// The process's fonts come from the app's folder, as in the app: each name stands for the family that its file
// gives, and text in it is drawn from that family.
TEST(Fonts, EachNameDrawsFromTheFamilyOfItsFile)
{
    const struct {
        const char* name;
        QString family;
        QString text;
    } cases[] = {
        {Global::CHFONT, "AR PL KaitiM GB", "识字乐园"},
        {Global::ENFONT, "WenQuanYi Micro Hei", "开始 123"},
        {Global::PYFONT, "Andika", "shí zì lè yuán"},
    };
    for (const auto& [name, family, text] : cases) {
        SCOPED_TRACE(name);
        const QFont font = fonts::font(name, 64);
        EXPECT_EQ(font.families().value(0), family);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        ASSERT_FALSE(layout.glyphRuns().isEmpty());
        for (const QGlyphRun& run : layout.glyphRuns())
            EXPECT_EQ(run.rawFont().familyName(), family);
    }
}
