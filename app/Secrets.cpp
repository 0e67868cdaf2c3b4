/*
 * Uses libsodium for two jobs. SecretStore encrypts and decrypts stored passwords with a secretbox
 * key kept in a key file. The free functions hash and check login passwords with crypto_pwhash.
 * protect creates the key file when none exists, reveal only reads an existing one, and both keep
 * the key in key_ after the first load. Failures are recorded in error_ for lastError.
 */
#include "app/Secrets.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sodium.h>

namespace zod {

namespace {
bool sodiumReady()
{
    // sodium_init runs once per process. If it fails, every later call that needs it fails too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

bool SecretStore::isProtected(const QString& stored)
{
    return stored.startsWith(QLatin1String(kPrefix));
}

bool SecretStore::loadKey(bool create)
{
    // A key already held is reused without reading the file again.
    if (key_.size() == crypto_secretbox_KEYBYTES)
        return true;
    if (!sodiumReady()) {
        error_ = QStringLiteral("libsodium could not be initialised");
        return false;
    }
    QFile f(keyPath_);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        // A key file of any length other than crypto_secretbox_KEYBYTES is refused rather than
        // padded or cut.
        if (k.size() != crypto_secretbox_KEYBYTES) {
            error_ = QStringLiteral("key file %1 is damaged").arg(keyPath_);
            return false;
        }
        key_ = k;
        return true;
    }
    // Only protect asks for creation. reveal with a missing file fails, so a new key is never made
    // just to open values sealed under another one.
    if (!create) {
        error_ = QStringLiteral("key file %1 not found").arg(keyPath_);
        return false;
    }
    QByteArray k(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(k.data()));
    // QSaveFile writes to a temporary file and replaces the key file only on commit, so a failed
    // write leaves no half-written key.
    QSaveFile out(keyPath_);
    if (!out.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("key file %1 cannot be written: %2").arg(keyPath_, out.errorString());
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(k);
    if (!out.commit()) {
        error_ = QStringLiteral("key file %1 cannot be written: %2").arg(keyPath_, out.errorString());
        return false;
    }
    // Permissions are set again on the final file after commit, keeping it owner-only.
    QFile::setPermissions(keyPath_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    key_ = k;
    return true;
}

QString SecretStore::protect(const QString& plain, bool* ok)
{
    if (ok)
        *ok = true;
    if (plain.isEmpty())
        return plain;
    if (!loadKey(true)) {
        if (ok)
            *ok = false;
        return QString();
    }
    const QByteArray msg = plain.toUtf8();
    // The stored bytes are the nonce followed by the MAC and the ciphertext, which
    // crypto_secretbox_easy writes in place right after the nonce.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + msg.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // A fresh random nonce on each call means the same password gives a different stored text
    // every time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(msg.constData()),
                          static_cast<unsigned long long>(msg.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key_.constData()));
    return QLatin1String(kPrefix) + QString::fromLatin1(out.toBase64());
}

QString SecretStore::reveal(const QString& stored, bool* ok)
{
    if (ok)
        *ok = true;
    if (!isProtected(stored))
        return stored;
    auto fail = [&](const QString& why) {
        error_ = why;
        if (ok)
            *ok = false;
        return QString();
    };
    if (!loadKey(false))
        return fail(error_);
    // Removing the prefix leaves the base64 of nonce, MAC and ciphertext.
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(strlen(kPrefix))).toLatin1());
    // Anything shorter than nonce plus MAC cannot hold a box, not even one for an empty text.
    if (raw.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return fail(QStringLiteral("protected value is damaged"));
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const qsizetype clen = raw.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(clen - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    // A nonzero result means the key or the bytes differ from what protect used; the output buffer
    // is then dropped.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(clen), nonce,
                                   reinterpret_cast<const unsigned char*>(key_.constData()))
        != 0)
        return fail(QStringLiteral("protected value does not match the key file %1").arg(keyPath_));
    return QString::fromUtf8(plain);
}

QString hashUserPassword(const QString& password)
{
    if (!sodiumReady())
        return QString();
    // Upper-casing before hashing makes the login password case-insensitive, and
    // verifyUserPassword upper-cases the same way.
    const QByteArray pw = password.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    // crypto_pwhash_str writes a NUL-terminated text holding the algorithm and its parameters,
    // read here as Latin-1. An empty result means failure.
    return QString::fromLatin1(out);
}

bool looksHashed(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

bool verifyUserPassword(const QString& password, const QString& storedHash)
{
    // Stored values without the Argon2id prefix, empty ones included, never verify and never reach
    // libsodium.
    if (!sodiumReady() || !looksHashed(storedHash))
        return false;
    const QByteArray pw = password.toUpper().toUtf8();
    const QByteArray h = storedHash.toLatin1();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

} // namespace zod
