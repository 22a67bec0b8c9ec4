/*
 * Creates clips by symbol name, reading a movie from the installed files only when no living one
 * is known.
 */
#include "ui/Symbols.h"

#include "platform/core/PerRun.h"
#include "platform/device/Device.h"

#include <QHash>

namespace {

/// Instances that are alive together share their movie.
struct LoadedSymbols : QHash<QString, std::weak_ptr<Movie>> {};

} // namespace

Ref<Clip> makeSymbol(const QString& name)
{
    // A reference into the hash, so the assignment below updates the entry itself.
    std::weak_ptr<Movie>& known = perRun<LoadedSymbols>()[name];
    Ref<Movie> movie = known.lock();
    if (!movie)
        known = movie = Movie::fromFile(Device::get().installedFile("data/symbols/" + name));
    if (!movie)
        qFatal("The symbol '%s' is missing from data/symbols", qUtf8Printable(name));
    return movie->createRoot();
}
