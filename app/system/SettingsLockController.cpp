/*
 * Keeps the PIN in memory as m_pin and mirrors it to the enciphered file. The constructor reads
 * the file once; checkPin then compares against memory, while setPin and removePin both go through
 * storePin, which updates file, memory, lock state and signals together.
 */
#include "SettingsLockController.h"

#include "AppConfigurationManager.h"
#include "Cipher.h"
#include "OwnerOnlyFiles.h"

#include <QFile>
#include <QMutexLocker>
#include <QTextStream>
#include <QtDebug>

namespace orvel {

namespace {

const QString noPin = QStringLiteral("none");
constexpr int pinLength = 4;

} // namespace

SettingsLockController::SettingsLockController(const QString &pinFilePath, AppConfigurationManager *configuration,
                                               QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
    , m_location(pinFilePath)
{
    // Assigned here and not in the initializer list: m_pin is declared before m_configuration and
    // m_location, which readStoredPin needs.
    m_pin = readStoredPin();
    m_locked = hasLock();
}

QString SettingsLockController::serial() const
{
    if (!m_configuration) {
        qWarning() << Q_FUNC_INFO << "The application configuration is missing";
        return QString();
    }
    return m_configuration->serialNumber();
}

QString SettingsLockController::readStoredPin() const
{
    QFile file(m_location.path());
    if (!file.open(QIODevice::ReadOnly))
        return noPin;
    const QString pin = Cipher().decryptWithKey(QString::fromUtf8(file.readAll()), serial());
    return pin.isEmpty() ? noPin : pin;
}

bool SettingsLockController::locked() const
{
    return m_locked;
}

void SettingsLockController::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    Q_EMIT lockedChanged();
}

bool SettingsLockController::hasLock() const
{
    return m_pin != noPin;
}

// Only compares: a right PIN does not unlock by itself, which is left to setLocked.
bool SettingsLockController::checkPin(const QString &pin)
{
    if (pin.isEmpty()) {
        qDebug() << "Pin is null or empty. Impossible to check.";
        return false;
    }
    if (pin.size() != pinLength) {
        qDebug() << "Pin must be 4 digits.";
        return false;
    }
    // The text "none" has four characters and passes the length test, so without this check it
    // would match when no PIN is set.
    if (m_pin == noPin) {
        qDebug() << "Pin not set. Impossible to check.";
        return false;
    }
    return pin == m_pin;
}

bool SettingsLockController::setPin(const QString &newPin, const QString &newPinConfirmation)
{
    if (newPin.isEmpty()) {
        qDebug() << "Pin is null or empty. Impossible to check.";
        return false;
    }
    if (newPinConfirmation.isEmpty()) {
        qDebug() << "Pin confirmation is null or empty. Impossible to check.";
        return false;
    }
    if (newPin != newPinConfirmation) {
        qDebug() << "New Pin and pin confirmation are different.";
        return false;
    }
    return storePin(newPin);
}

bool SettingsLockController::removePin()
{
    return storePin(noPin);
}

bool SettingsLockController::storePin(const QString &pin)
{
    {
        QMutexLocker locker(&m_fileMutex);
        QFile file(m_location.path());
        if (!OwnerOnlyFiles::openForWriting(file)) {
            qDebug() << "Cannot open file" << m_location.path();
            return false;
        }
        // Changed only once the file is open, so a failed open leaves the old PIN in force.
        m_pin = pin;
        QTextStream stream(&file);
        // A fresh cipher per write, so every stored PIN has its own vector.
        stream << Cipher().encryptWithKey(pin, serial());
    }
    // Signals go out after the block has flushed the stream, closed the file and freed the mutex;
    // a slot that stores a PIN again would otherwise block on it. Storing a PIN locks at once,
    // removing it unlocks.
    setLocked(pin != noPin);
    Q_EMIT hasLockChanged();
    return true;
}

} // namespace orvel
