/*
 * Keeps settings as a JSON object in memory and writes the whole object out when a change alters
 * it. Values set under secret keys pass through seal() on the way in and unseal() on the way out,
 * so memory and file hold their encrypted form. The key has its own file, which is read afresh at
 * each of these calls and created by the first seal().
 */
#include "platform/device/SettingsStore.h"

#include "platform/core/Files.h"
#include "platform/core/Trace.h"

#include <QFile>
#include <QJsonDocument>

#include <sodium.h>

namespace {

constexpr qsizetype KEY_BYTES = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_BYTES = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MAC_BYTES = crypto_secretbox_MACBYTES;

unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

} // namespace

SettingsStore::SettingsStore(const QString& folder, const QString& name, QStringList secretKeys)
    : _path(folder + '/' + name + ".json"), _keyPath(folder + '/' + name + ".key"), _secretKeys(std::move(secretKeys))
{
    // This has to precede every other libsodium call. A repeated start returns 1, which is no
    // failure.
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
    if (!files::exists(_path))
        return;
    const auto document = QJsonDocument::fromJson(files::read(_path).value_or(QByteArray()));
    _values = document.object();
    if (!document.isObject()) {
        const QString aside = _path + ".damaged";
        trace("settings", "damaged; kept as " + aside);
        // QFile::rename() does not overwrite, so an earlier damaged copy has to go first.
        QFile::remove(aside);
        QFile::rename(_path, aside);
    }
}

QVariant SettingsStore::value(const QString& key) const
{
    if (!_values.contains(key))
        return {};
    return _secretKeys.contains(key) ? unseal(_values[key].toString()) : _values[key].toVariant();
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    // Setting an equal plain value writes nothing. A secret gets a fresh nonce each time, so
    // setting the same one again does write.
    const QJsonObject before = _values;
    if (value.isNull())
        _values.remove(key);
    else
        _values[key] = _secretKeys.contains(key) ? seal(value.toString()) : QJsonValue::fromVariant(value);
    if (_values != before && !files::write(_path, QJsonDocument(_values).toJson(), files::Access::OwnerOnly))
        trace("settings", "cannot write " + _path);
}

QString SettingsStore::seal(const QString& secret) const
{
    QByteArray key = files::read(_keyPath).value_or(QByteArray());
    // Without a key of the right length a new one is made, and values sealed with another key no
    // longer open.
    if (key.size() != KEY_BYTES) {
        key = randomBytes(KEY_BYTES);
        if (!files::write(_keyPath, key, files::Access::OwnerOnly))
            trace("settings", "cannot write " + _keyPath);
    }
    QByteArray clear = secret.toUtf8();
    QByteArray nonce = randomBytes(NONCE_BYTES);
    QByteArray box(clear.size() + MAC_BYTES, 0);
    crypto_secretbox_easy(bytesOf(box), bytesOf(clear), clear.size(), bytesOf(nonce), bytesOf(key));
    // The nonce is stored in front of the box: a secret of 5 bytes makes 24 + 16 + 5 = 45 bytes,
    // or 60 characters of Base64.
    return QString::fromLatin1((nonce + box).toBase64());
}

QVariant SettingsStore::unseal(const QString& sealed) const
{
    QByteArray key = files::read(_keyPath).value_or(QByteArray());
    QByteArray nonce = QByteArray::fromBase64(sealed.toLatin1());
    // The array called nonce keeps everything; the cipher reads only its first NONCE_BYTES.
    QByteArray box = nonce.mid(NONCE_BYTES);
    // A box that can hold its MAC also shows that the nonce before it is complete.
    if (key.size() != KEY_BYTES || box.size() < MAC_BYTES)
        return {};
    QByteArray clear(box.size() - MAC_BYTES, 0);
    // Opening fails for a wrong key or altered data, and the value then reads as if it were
    // missing.
    if (crypto_secretbox_open_easy(bytesOf(clear), bytesOf(box), box.size(), bytesOf(nonce), bytesOf(key)) != 0)
        return {};
    return QString::fromUtf8(clear);
}
