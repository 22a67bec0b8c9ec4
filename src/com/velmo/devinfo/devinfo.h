#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

/// The wrapper of the device-information extension "com.velmo.devinfo".
class devinfo {
public:
    /// The native side: takes a call's name and argument, and answers with a text, mostly JSON.
    using Context = std::function<QString(const QString& call, const QString& argument)>;

    static constexpr int NET_WIFI = 1;
    static constexpr int NET_MOBILE = 2;
    static constexpr int NET_WIFI_AND_MOBILE = 3;

    /// Talks to this machine's native side.
    devinfo();
    static devinfo& getInstance();

    /// Puts another native side in place. Without one, every call gives nothing.
    void setContext(Context context) { _context = std::move(context); }

    /// These two fill the fields below. An answer that is no JSON object gives nothing and changes nothing.
    std::optional<QJsonObject> getPhoneInfo();
    std::optional<QJsonObject> getDiskSize();
    /// One of the NET_ values; 0 when unknown.
    int getNetStatus(bool jmp = false);
    void installApk(const QString& apkPath);
    QString getApkVersion(const QString& apkPath);

    QString _UUID;
    QString _UUID_new;
    QString _WIFIMac;
    QString _DeviveId;
    QString _SimSerial;
    QString _AndroidId;
    QString _PhoneNumber;

    double _sys_blockSize = 0;
    double _sys_blockCount = 0;
    double _sys_availCount = 0;
    double _sd_blockSize = 0;
    double _sd_blockCount = 0;
    double _sd_availCount = 0;

private:
    QString call(const QString& name, const QString& argument = {}) const;
    std::optional<QJsonObject> ask(const QString& name, const QString& argument = {}) const;

    Context _context;
    QString _Build_SERIAL;
    QString _Build_MODEL;
    QString _Build_BRAND;
};
