#pragma once

#include "platform/core/Service.h"

#include <QString>

#include <optional>

/// The machine that the program runs on, and the program's place on it.
class Device : public Service<Device> {
public:
    struct Options {
        QString home;          ///< When set, everything is written below this folder.
        QString installFolder; ///< Default: the executable's folder.
        QString system;        ///< When set, stands in for the operating system's description.
    };

    struct DiskSpace {
        qint64 blockSize = 0;
        qint64 blocks = 0;
        qint64 freeBlocks = 0;
    };

    explicit Device(Options options);

    /// Like "linux", "android", "ios" or "windows".
    const QString& systemDescription() const { return _options.system; }

    /// A file that came with the program. An absolute path stands for itself.
    QString installedFile(const QString& path) const;
    /// Private to the program.
    QString storageFolder() const;
    QString documentsFolder() const;
    QString cacheFolder() const;

    /// Of the disk that holds `path`, or would hold it.
    static std::optional<DiskSpace> diskSpace(const QString& path);
    /// Whether traffic goes over a mobile network.
    static bool isOnMobileNetwork();
    /// The same for as long as this installation lasts, and telling nothing about the machine.
    QString installationId() const;

    /// Hands an http or https address to the browser or the system's player; false for any other.
    static bool openWebAddress(const QString& url);
    /// Hands a file to the program that the system has for it.
    static bool openFile(const QString& path);

    /// Keeps the screen from blanking from now until the program ends.
    void keepScreenAwake();

private:
    Options _options;
    bool _isKeptAwake = false;
};
