#pragma once

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QString>

namespace orvel {

class AppConfigurationManager;

// Guards the settings with a PIN kept in a file, enciphered under the
// configured serial ("app/serial"). The text "none" stands for no PIN. A PIN
// file that is missing or does not decipher reads as "none"; a PIN read back
// at construction starts the controller locked. Qt main thread; the PIN file
// is written under a lock.
class SettingsLockController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasLock READ hasLock NOTIFY hasLockChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)

public:
    SettingsLockController(const QString &pinFilePath, AppConfigurationManager *configuration,
                           QObject *parent = nullptr);

    bool locked() const;
    void setLocked(bool locked);

    Q_INVOKABLE bool checkPin(const QString &pin);
    Q_INVOKABLE bool setPin(const QString &newPin, const QString &newPinConfirmation);
    Q_INVOKABLE bool removePin();
    Q_INVOKABLE bool hasLock() const;

Q_SIGNALS:
    void hasLockChanged();
    void lockedChanged();

private:
    QString serial() const;
    QString readStoredPin() const;
    bool storePin(const QString &pin);

    bool m_locked = false;
    QString m_pin;
    AppConfigurationManager *m_configuration = nullptr;
    QMutex m_fileMutex;
    QDir m_location;
};

} // namespace orvel
