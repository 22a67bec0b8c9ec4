/*
 * Puts questions to the native side as a name and a text argument, and turns the answers into JSON
 * objects, fields or plain text. Everything passes through call(), and the JSON questions also
 * through ask(), which treats whatever is not an object as no answer. The fields hold the last
 * answer that could be read.
 */
#include "com/velmo/devinfo/devinfo.h"

#include "platform/core/PerRun.h"
#include "platform/device/NativeDeviceInfo.h"

#include <QJsonDocument>

devinfo::devinfo() : _context(callNativeDeviceInfo) {}

devinfo& devinfo::getInstance()
{
    return perRun<devinfo>();
}

std::optional<QJsonObject> devinfo::getPhoneInfo()
{
    auto answer = ask("getPhoneInfo");
    if (answer) {
        // A key that is missing or holds no text gives an empty text, which replaces the field's
        // earlier value.
        const auto text = [&](const char* key) { return answer->value(key).toString(); };
        _UUID = text("UUID");
        _UUID_new = text("UUID_new");
        _WIFIMac = text("WIFIMac");
        _DeviveId = text("DeviveId");
        _SimSerial = text("SimSerial");
        _AndroidId = text("AndroidId");
        _PhoneNumber = text("PhoneNumber");
        _Build_SERIAL = text("Build_SERIAL");
        _Build_MODEL = text("Build_MODEL");
        _Build_BRAND = text("Build_BRAND");
    }
    return answer;
}

std::optional<QJsonObject> devinfo::getDiskSize()
{
    auto answer = ask("getDiskSize");
    if (answer) {
        // A missing or non-numeric value becomes 0.
        const auto number = [&](const char* key) { return answer->value(key).toDouble(); };
        _sys_blockSize = number("sys_blockSize");
        _sys_blockCount = number("sys_blockCount");
        _sys_availCount = number("sys_availCount");
        _sd_blockSize = number("sd_blockSize");
        _sd_blockCount = number("sd_blockCount");
        _sd_availCount = number("sd_availCount");
    }
    return answer;
}

int devinfo::getNetStatus(bool jmp)
{
    // No answer becomes an empty object, whose missing "type" reads as 0, the value for unknown.
    return ask("getNetStatus", jmp ? "true" : "false").value_or(QJsonObject())["type"].toInt();
}

void devinfo::installApk(const QString& apkPath)
{
    call("installApk", apkPath);
}

QString devinfo::getApkVersion(const QString& apkPath)
{
    return call("getApkVersion", apkPath);
}

QString devinfo::call(const QString& name, const QString& argument) const
{
    return _context ? _context(name, argument) : QString();
}

std::optional<QJsonObject> devinfo::ask(const QString& name, const QString& argument) const
{
    // An empty text, as call() gives without a context, does not parse to an object and so ends as
    // nullopt.
    const auto document = QJsonDocument::fromJson(call(name, argument).toUtf8());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}
