#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Enciphers short texts under a key text and signs texts with HMAC-SHA1.
// The enciphered form is plain ASCII: Base64 of the 16-byte initialisation
// vector, one blank, Base64 of the AES-256-CBC ciphertext (PKCS#7 padding);
// the AES key is the SHA-256 digest of the key text's UTF-8 bytes. Stored
// configuration files and settings values depend on this exact form.
//
// Each object draws its own random vector when constructed, so callers make
// a fresh object per value. One thread at a time per object.
class Cipher : public QObject
{
    Q_OBJECT

public:
    Cipher();

    // The enciphered text form; empty when the crypto library fails.
    Q_INVOKABLE QString encryptWithKey(const QString &plainText, const QString &keyText) const;
    // The plain text up to its first NUL character, or "" on any failure
    // (malformed input, wrong key, damaged ciphertext, text that is not UTF-8).
    Q_INVOKABLE QString decryptWithKey(const QString &cipherText, const QString &keyText) const;
    // Base64 of HMAC-SHA1 (RFC 2104) of the message's UTF-8 bytes; key texts of
    // up to 64 characters are taken as Latin-1, longer ones are hashed first.
    Q_INVOKABLE QString hmacSha1WithKey(const QString &message, const QString &keyText) const;

private:
    QByteArray m_initialisationVector;
};
