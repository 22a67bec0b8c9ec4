#pragma once

#include <QString>

/// Knows where downloads and caches lie, and deletes them.
class AppFile {
public:
    AppFile() = delete;

    static QString getAppRoot();

    /// False when the folder does not exist or cannot be deleted.
    static bool deleteDir(const QString& path);
    static void deleteTempFileAll();
};
