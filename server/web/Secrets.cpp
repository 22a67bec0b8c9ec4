/*
 * Makes random secrets and hashes them with libsodium and Qt. Passwords get a slow salted hash
 * that isPassword() checks; digest() is fast and always the same for the same input, so a database
 * can search for it.
 */
#include "server/web/Secrets.h"

#include <QCryptographicHash>

#include <sodium.h>

#include <array>

namespace server::secrets {
namespace {

void startSodium()
{
    // Further calls do no harm: sodium_init() returns 1 when it has already run.
    if (sodium_init() < 0)
        qFatal("libsodium cannot start");
}

} // namespace

QString random(int length, QStringView alphabet)
{
    startSodium();
    QString text;
    while (text.size() < length)
        text += alphabet[randombytes_uniform(static_cast<quint32>(alphabet.size()))];
    return text;
}

QString newToken()
{
    return random(40, u"0123456789abcdef");
}

QString newPassword()
{
    // The alphabet leaves out 0, 1, i, l and o, which are easily confused when read.
    return random(10, u"23456789abcdefghjkmnpqrstuvwxyz");
}

QString digest(const QString& secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString hashPassword(const QString& password, Cost cost)
{
    startSodium();
    const bool isNormal = cost == Cost::Normal;
    const QByteArray text = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The result includes the salt and the cost, so hashes made at either cost can be verified
    // alike.
    if (crypto_pwhash_str(hash.data(), text.constData(), text.size(),
                          isNormal ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          isNormal ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0)
        qFatal("out of memory while hashing a password");
    return QString::fromLatin1(hash.data());
}

bool isPassword(const QString& password, const QString& hash)
{
    startSodium();
    const QByteArray text = password.toUtf8();
    return !hash.isEmpty() && crypto_pwhash_str_verify(hash.toLatin1().constData(), text.constData(), text.size()) == 0;
}

} // namespace server::secrets
