#pragma once

#include "platform/core/Owner.h"

#include <QByteArray>
#include <QString>

/// A built-in blob pack in memory.
class DataModel : private Owner {
public:
    /// Reads a file of the install folder, in place of any read before, and reports whether that worked.
    void load(const QString& path, const Callback<bool>& complete = {});
    /// Cancels a read under way and frees the memory.
    void unload();

    /// Counted from 1. Empty when there is no such blob, or the file has not been read.
    QByteArray getDataById(int id) const;

private:
    QByteArray _bytes;
};
