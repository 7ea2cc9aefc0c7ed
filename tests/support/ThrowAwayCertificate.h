#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace CastwellTest {

// A self-signed certificate with its private key, made on the spot with the
// openssl command (an EC P-256 key, valid for two days). Receivers present
// certificates like this, so tests use a fresh one per run instead of
// committing key material.
class ThrowAwayCertificate
{
public:
    static ThrowAwayCertificate generate(const QString &commonName = QStringLiteral("stand-in receiver"));

    bool isValid() const;
    QString errorString() const;

    QSslCertificate certificate() const;
    QSslKey privateKey() const;
    // SHA-256 digest of the DER certificate, as lower-case hex.
    QByteArray sha256Fingerprint() const;

private:
    QSslCertificate m_certificate;
    QSslKey m_privateKey;
    QString m_errorString;
};

} // namespace CastwellTest
