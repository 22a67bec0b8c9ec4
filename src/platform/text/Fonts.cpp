#include "platform/text/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// Qt keeps loaded fonts as long as the process lives, and so do these.
QHash<QString, QString> familyByName;
QStringList families;

} // namespace

bool fonts::load(const QString& name, const QString& path)
{
    if (familyByName.contains(name))
        return true;
    const QStringList found = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (found.isEmpty())
        return false;
    familyByName[name] = found.first();
    families << found.first();
    return true;
}

QFont fonts::font(const QString& name, int pixelSize)
{
    QStringList preferred = families;
    if (const auto index = preferred.indexOf(familyByName.value(name)); index > 0)
        preferred.move(index, 0);
    QFont font(preferred);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting); // The same shapes and widths at every scale.
    return font;
}
