#include "platform/text/Fonts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QReadWriteLock>

#ifdef DROV_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Qt keeps loaded fonts as long as the process lives, and so do these. Text is laid out on other threads too.
QReadWriteLock loadedLock;
QHash<QString, QString> familyByName;
QStringList families;
QHash<QString, QString> familyOfOwnFile; ///< Of the fonts in the folder given to prepare().

/// The program's own fonts, then the folders where the system keeps fonts and their caches, as its own
/// configuration names them, with plain settings: smoothed edges, light hinting, and no bitmap fonts, which
/// cannot be scaled.
constexpr const char* CONFIGURATION = R"(<?xml version="1.0"?>
<fontconfig>
  %1
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  %2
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

void fonts::prepare(const QString& folder, const QString& cacheFolder)
{
#ifdef DROV_WITH_FONTCONFIG
    const auto element = [](const char* name, const QString& path) {
        return QString("<%1>%2</%1>").arg(name, QDir(path).absolutePath().toHtmlEscaped());
    };
    // The library notices a font that is added or removed, but not one that is replaced under the same name.
    QString stamp;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        stamp +=
            QString("%1 %2 %3\n").arg(file.fileName()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    const QString name = QCryptographicHash::hash(stamp.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    for (const QString& older : QDir(cacheFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (older != name)
            QDir(QDir(cacheFolder).filePath(older)).removeRecursively();
    }
    const QString cache = QDir(cacheFolder).filePath(name);
    const QString ownCache = QDir().mkpath(cache) ? element("cachedir", cache) : QString();
    const QByteArray text = QString(CONFIGURATION).arg(element("dir", folder), ownCache).toUtf8();
    FcConfig* const config = FcConfigCreate();
    if (!config)
        return;
    // Should anything fail, the library reads the system's own configuration, and load() adds each font.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) {
        const FcFontSet* const found = FcConfigGetFonts(config, FcSetSystem);
        for (int i = 0; found && i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            int face = 0;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(found->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &face) == FcResultMatch && face == 0) {
                const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
                if (QFileInfo(path).absolutePath() == QDir(folder).absolutePath())
                    familyOfOwnFile[path] = QString::fromUtf8(reinterpret_cast<const char*>(family));
            }
        }
    }
    FcConfigDestroy(config); // The library holds its own reference to the current one.
#else
    Q_UNUSED(folder);
    Q_UNUSED(cacheFolder);
#endif
}

bool fonts::load(const QString& name, const QString& path)
{
    const QWriteLocker locked(&loadedLock);
    if (familyByName.contains(name))
        return true;
    // Qt knows a font of that folder already, unless it draws text with another library.
    const QString own = familyOfOwnFile.value(QFileInfo(path).absoluteFilePath());
    const QStringList found = !own.isEmpty() && QFontDatabase::hasFamily(own)
                                  ? QStringList{own}
                                  : QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (found.isEmpty())
        return false;
    familyByName[name] = found.first();
    families << found.first();
    return true;
}

QFont fonts::font(const QString& name, int pixelSize)
{
    QReadLocker locked(&loadedLock);
    QStringList preferred = families;
    if (const auto index = preferred.indexOf(familyByName.value(name)); index > 0)
        preferred.move(index, 0);
    locked.unlock();
    QFont font(preferred);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting); // The same shapes and widths at every scale.
    return font;
}
