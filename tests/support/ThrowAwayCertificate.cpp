/*
 * Runs the openssl command to make a key and a self-signed certificate in a temporary folder, then
 * loads both into Qt objects. Failures do not throw: generate returns an object whose isValid is
 * false and whose errorString tells which step failed, so callers check it before using the
 * certificate or key.
 */
#include "ThrowAwayCertificate.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifndef CASTWELL_OPENSSL_EXECUTABLE
// Without a path from the build, the command is looked up through PATH.
#define CASTWELL_OPENSSL_EXECUTABLE "openssl"
#endif

namespace CastwellTest {

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ThrowAwayCertificate ThrowAwayCertificate::generate(const QString &commonName)
{
    ThrowAwayCertificate result;
    // Deleted with its files when generate returns, so both PEM files have to be read into result
    // before that.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        result.m_errorString = QStringLiteral("no temporary folder");
        return result;
    }
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = dir.filePath(QStringLiteral("certificate.pem"));

    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // -nodes leaves the key file unencrypted, which lets QSslKey read it below without a
    // passphrase.
    openssl.start(QStringLiteral(CASTWELL_OPENSSL_EXECUTABLE),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + commonName, QStringLiteral("-keyout"), keyPath,
                   QStringLiteral("-out"), certificatePath});
    // waitForFinished also returns false when the program could not be started or 20 seconds have
    // passed. The merged channels put openssl's own error output into the message.
    if (!openssl.waitForFinished(20000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        result.m_errorString = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
        return result;
    }

    result.m_certificate = QSslCertificate(readAll(certificatePath), QSsl::Pem);
    result.m_privateKey = QSslKey(readAll(keyPath), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (result.m_certificate.isNull() || result.m_privateKey.isNull())
        result.m_errorString = QStringLiteral("openssl wrote a certificate or key that Qt cannot read");
    return result;
}

bool ThrowAwayCertificate::isValid() const
{
    return !m_certificate.isNull() && !m_privateKey.isNull();
}

QString ThrowAwayCertificate::errorString() const
{
    return m_errorString;
}

QSslCertificate ThrowAwayCertificate::certificate() const
{
    return m_certificate;
}

QSslKey ThrowAwayCertificate::privateKey() const
{
    return m_privateKey;
}

QByteArray ThrowAwayCertificate::sha256Fingerprint() const
{
    return m_certificate.digest(QCryptographicHash::Sha256).toHex();
}

} // namespace CastwellTest
