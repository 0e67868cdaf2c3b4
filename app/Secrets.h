#pragma once
#include <QByteArray>
#include <QString>

namespace zod {

// Passwords the program must hand on in plain form are kept as "ENC1:" + base64(nonce + box)
// under one installation key; workstations sharing a database share the key file.
class SecretStore {
public:
    explicit SecretStore(QString keyFilePath) : keyPath_(std::move(keyFilePath)) {}

    static constexpr const char* kPrefix = "ENC1:";
    static bool isProtected(const QString& stored);

    // Empty stays empty. Returns an empty text and sets *ok false when no key can be had.
    QString protect(const QString& plain, bool* ok = nullptr);
    // A value without the prefix is plain and comes back as it is.
    QString reveal(const QString& stored, bool* ok = nullptr);

    const QString& keyPath() const { return keyPath_; }
    QString lastError() const { return error_; }

private:
    bool loadKey(bool create);
    QString keyPath_;
    QByteArray key_;
    QString error_;
};

// Login passwords: Argon2id over the upper-cased password.
QString hashUserPassword(const QString& password);
bool verifyUserPassword(const QString& password, const QString& storedHash);
bool looksHashed(const QString& stored);

} // namespace zod
