#include "ReceiverCertificatePins.h"

#include "Settings.h"
#include "SettingsManager.h"

#include <QCryptographicHash>

namespace orvel {

ReceiverCertificatePins::Verdict ReceiverCertificatePins::check(const QString &receiverName,
                                                                const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return Verdict::Mismatch;
    const QByteArray presented = fingerprint(certificate);
    const QByteArray pinned = pinnedFingerprint(receiverName);
    if (!pinned.isEmpty())
        return pinned == presented ? Verdict::Matches : Verdict::Mismatch;

    Settings settings;
    settings.setValue(settingsKey(receiverName), QString::fromLatin1(presented));
    settings.sync();
    return Verdict::FirstContact;
}

QByteArray ReceiverCertificatePins::pinnedFingerprint(const QString &receiverName) const
{
    const Settings settings;
    return settings.value(settingsKey(receiverName)).toString().toLatin1();
}

QByteArray ReceiverCertificatePins::fingerprint(const QSslCertificate &certificate)
{
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}

QString ReceiverCertificatePins::settingsKey(const QString &receiverName)
{
    return SettingsManager::receiverCertificateKey(receiverName);
}

} // namespace orvel
