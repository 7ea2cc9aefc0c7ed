/*
 * Keeps one certificate fingerprint per receiver name in the settings: check() compares the
 * presented one with the stored one, or stores it when there is none. Reading and writing both use
 * settingsKey(), so they meet at the same entry.
 */
#include "ReceiverCertificatePins.h"

#include "Settings.h"
#include "SettingsManager.h"

#include <QCryptographicHash>
#include <QStringList>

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
    // Written out at once, so that the pin outlasts a crash soon after the first contact.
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

QString ReceiverCertificatePins::shortForm(const QString &fingerprint)
{
    const QString digits = fingerprint.left(16).toUpper();
    QStringList groups;
    // For 16 digits `at` takes 0, 4, 8 and 12; a shorter text gives a shorter last group.
    for (int at = 0; at < digits.size(); at += 4)
        groups.append(digits.mid(at, 4));
    return groups.join(QLatin1Char(' '));
}

QString ReceiverCertificatePins::settingsKey(const QString &receiverName)
{
    return SettingsManager::receiverCertificateKey(receiverName);
}

} // namespace orvel
