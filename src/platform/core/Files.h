#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace files {

inline constexpr qint64 DEFAULT_LIMIT = qint64{256} << 20;

enum class Access { Default, OwnerOnly };

/// The path behind a file URL; any other text as it is.
QString nativePath(const QString& pathOrUrl);

bool exists(const QString& path);

/// The whole file; nothing when it is missing, unreadable or longer than `limit`.
std::optional<QByteArray> read(const QString& path, qint64 limit = DEFAULT_LIMIT);

/// As read(), but reporting from the event loop.
Task readLater(const QString& path, const Callback<std::optional<QByteArray>>& done, qint64 limit = DEFAULT_LIMIT);

/// Replaces the file in one step, making missing folders. After a failure or a crash the old file stands.
bool write(const QString& path, const QByteArray& bytes, Access access = Access::Default);

bool makeParentFolder(const QString& path);

} // namespace files
