#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QString>

namespace orvel {

// Trust on first use for receivers' self-signed certificates. The SHA-256
// fingerprint a receiver presented the first time is kept in the user
// settings under the name the user reached it by (its 10-digit session id or
// its DNS-SD service name); later connections must present the same one.
// The user forgets a pin through SettingsManager::forgetReceiver.
// Qt main thread only, like the settings store.
class ReceiverCertificatePins
{
public:
    enum class Verdict {
        FirstContact, // nothing pinned yet: the certificate is pinned now
        Matches,
        Mismatch,     // another certificate than the pinned one
    };

    // Checks certificate against the pin for receiverName; pins it on first
    // contact. A null certificate never matches.
    Verdict check(const QString &receiverName, const QSslCertificate &certificate);
    // The fingerprint pinned for receiverName, empty when none.
    QByteArray pinnedFingerprint(const QString &receiverName) const;

    static QByteArray fingerprint(const QSslCertificate &certificate);
    // What a person compares by eye: the first 16 hexadecimal digits of a
    // fingerprint, upper case, in groups of four ("1A2B 3C4D 5E6F 7A8B").
    static QString shortForm(const QString &fingerprint);
    static QString settingsKey(const QString &receiverName);
};

} // namespace orvel
