#include "platform/text/Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>

#include <future>

namespace {

// Qt keeps loaded fonts as long as the process lives, and so do these.
QHash<QString, QString> familyByName;
QStringList families;
/// The files that loadLater() is making known; until they are, only its thread touches the two above.
std::future<void> pending;

void finishPending()
{
    if (pending.valid())
        pending.get();
}

bool add(const QString& name, const QString& path)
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

} // namespace

bool fonts::load(const QString& name, const QString& path)
{
    finishPending();
    return add(name, path);
}

void fonts::loadLater(const QList<std::pair<QString, QString>>& namesAndPaths)
{
    finishPending();
    // Qt's fonts end with the application, so the thread must end before.
    [[maybe_unused]] static const bool isWaitedFor = (qAddPostRoutine(finishPending), true);
    pending = std::async(std::launch::async, [namesAndPaths] {
        for (const auto& [name, path] : namesAndPaths)
            add(name, path);
    });
}

QFont fonts::font(const QString& name, int pixelSize)
{
    finishPending();
    QStringList preferred = families;
    if (const auto index = preferred.indexOf(familyByName.value(name)); index > 0)
        preferred.move(index, 0);
    QFont font(preferred);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting); // The same shapes and widths at every scale.
    return font;
}
