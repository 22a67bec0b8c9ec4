#include "platform/text/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

#ifdef DROV_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Qt keeps loaded fonts as long as the process lives, and so do these.
QHash<QString, QString> familyByName;
QStringList families;

/// The folders where the system keeps fonts and their caches, as its own configuration names them, with plain
/// settings: smoothed edges, light hinting, and no bitmap fonts, which cannot be scaled.
constexpr const char* CONFIGURATION = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  %1
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <selectfont>
    <rejectfont><pattern><patelt name="scalable"><bool>false</bool></patelt></pattern></rejectfont>
  </selectfont>
</fontconfig>
)";

} // namespace

void fonts::prepare(const QString& cacheFolder)
{
#ifdef DROV_WITH_FONTCONFIG
    QString ownCache;
    if (!cacheFolder.isEmpty() && QDir().mkpath(cacheFolder))
        ownCache = QString("<cachedir>%1</cachedir>").arg(QDir(cacheFolder).absolutePath().toHtmlEscaped());
    const QByteArray text = QString(CONFIGURATION).arg(ownCache).toUtf8();
    FcConfig* const config = FcConfigCreate();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config); // Should anything fail, the library reads the system's own configuration.
    if (config)
        FcConfigDestroy(config); // The library holds its own reference to the current one.
#else
    Q_UNUSED(cacheFolder);
#endif
}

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
