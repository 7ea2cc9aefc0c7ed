/*
 * Runs SettingsLockController against a real file: a PIN is set, checked, refused, removed and
 * read back by a second controller on the same path. The controller gets its serial through a
 * configuration backed by a stub store, and the tests decipher the file with that same serial.
 * init() replaces the temporary directory before each test function and data row, so no PIN
 * carries over, and the controllers are built inside the tests because the path is unknown
 * earlier.
 */
#include "AppConfigurationManager.h"
#include "AppDataInterface.h"
#include "Cipher.h"
#include "SettingsLockController.h"

#include "TestMain.h"

#include <QTemporaryDir>

using orvel::SettingsLockController;

namespace {

// Used on both sides: SerialStore hands it to the configuration, and the tests pass it to
// decryptWithKey(). The two must agree or the stored text cannot be compared.
const QString serial = QStringLiteral("CD00112233445566778F");

// Stands in for the real settings store. It knows one key, "app/serial"; for other keys the caller
// gets its own default back as text, and writes are refused.
class SerialStore : public orvel::AppDataInterface
{
public:
    bool setValue(const QString &, const QVariant &) override { return false; }
    QString value(const QString &key, const QVariant &defaultValue) const override
    {
        return key == QLatin1String("app/serial") ? serial : defaultValue.toString();
    }
    bool usesCustomFormat() const override { return true; }
};

constexpr QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Serves as mask and as the widest mode to set. QFile::permissions() also reports what the current
// user may do in separate flags; masking with these nine leaves just owner, group and others to
// compare.
constexpr QFileDevice::Permissions allAccess = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SettingsLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void setPinLocksAndStoresItEnciphered();
    void checkPin_data();
    void checkPin();
    void refusedSetPinLeavesFileUntouched_data();
    void refusedSetPinLeavesFileUntouched();
    void removePinUnlocks();
    void storedPinIsReadBackLocked();
    void unreadablePinFileMeansNoPin();

private:
    // m_dir is null until init() has run, so this may be called from test functions but not from
    // member initialisers.
    QString pinPath() const { return m_dir->filePath(QStringLiteral("settings.lock")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the test object, so the address given to the local controllers stays valid
    // while they exist.
    orvel::AppConfigurationManager m_configuration{std::make_unique<SerialStore>()};
};

void SettingsLockTest::init()
{
    // The directory of the previous test is deleted with its files when the old QTemporaryDir is
    // replaced.
    m_dir = std::make_unique<QTemporaryDir>();
}

void SettingsLockTest::setPinLocksAndStoresItEnciphered()
{
    SettingsLockController lock(pinPath(), &m_configuration);
    QVERIFY(!lock.hasLock());
    QVERIFY(!lock.locked());
    // The spies are attached before setPin(), so that they count the one change from unlocked to
    // locked and from no PIN to a PIN.
    QSignalSpy lockedChanged(&lock, &SettingsLockController::lockedChanged);
    QSignalSpy hasLockChanged(&lock, &SettingsLockController::hasLockChanged);
    QVERIFY(lock.setPin(QStringLiteral("4711"), QStringLiteral("4711")));
    QVERIFY(lock.hasLock());
    QVERIFY(lock.locked());
    QCOMPARE(lockedChanged.count(), 1);
    QCOMPARE(hasLockChanged.count(), 1);
    const QString stored = QString::fromUtf8(fileContent(pinPath()));
    QVERIFY(!stored.contains(QStringLiteral("4711")));
    // The absence of the clear PIN would also hold for an empty file; deciphering it shows that
    // the PIN is really there.
    QCOMPARE(Cipher().decryptWithKey(stored, serial), QStringLiteral("4711"));
    // Only the user reads the PIN file, also one an older run left readable.
    QCOMPARE(QFile::permissions(pinPath()) & allAccess, ownerReadWrite);
    // The file is opened up on purpose: otherwise the check after removePin() would pass on the
    // mode that setPin() had left.
    QVERIFY(QFile::setPermissions(pinPath(), allAccess));
    QVERIFY(lock.removePin());
    QCOMPARE(QFile::permissions(pinPath()) & allAccess, ownerReadWrite);
}

void SettingsLockTest::checkPin_data()
{
    // An empty currentPin means that no PIN is set beforehand, and an empty logged text that no
    // message is announced.
    QTest::addColumn<QString>("currentPin");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("logged");
    QTest::newRow("right pin") << QStringLiteral("1234") << QStringLiteral("1234") << true << QString();
    QTest::newRow("wrong pin") << QStringLiteral("1234") << QStringLiteral("1235") << false << QString();
    QTest::newRow("empty pin") << QStringLiteral("1234") << QString() << false
                               << QStringLiteral("Pin is null or empty. Impossible to check.");
    // setPin() takes "123", yet checkPin() refuses the very same text: the length counts before
    // equality does.
    QTest::newRow("three characters, even when set so") << QStringLiteral("123") << QStringLiteral("123") << false
                                                        << QStringLiteral("Pin must be 4 digits.");
    QTest::newRow("no pin set") << QString() << QStringLiteral("1234") << false
                                << QStringLiteral("Pin not set. Impossible to check.");
}

void SettingsLockTest::checkPin()
{
    QFETCH(QString, currentPin);
    QFETCH(QString, pin);
    QFETCH(bool, accepted);
    QFETCH(QString, logged);
    SettingsLockController lock(pinPath(), &m_configuration);
    if (!currentPin.isEmpty())
        QVERIFY(lock.setPin(currentPin, currentPin));
    // The message has to be announced before the call that logs it. QtTest fails the row if the
    // announced message does not come.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logged));
    QCOMPARE(lock.checkPin(pin), accepted);
}

void SettingsLockTest::refusedSetPinLeavesFileUntouched_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("logged");
    QTest::newRow("differ in one character") << QStringLiteral("2468") << QStringLiteral("2469")
                                             << QStringLiteral("New Pin and pin confirmation are different.");
    // Here the two texts differ as well, so the expected message shows that emptiness is reported
    // ahead of the difference.
    QTest::newRow("empty pin") << QString() << QStringLiteral("2468")
                               << QStringLiteral("Pin is null or empty. Impossible to check.");
    QTest::newRow("empty confirmation") << QStringLiteral("2468") << QString()
                                        << QStringLiteral("Pin confirmation is null or empty. Impossible to check.");
}

void SettingsLockTest::refusedSetPinLeavesFileUntouched()
{
    QFETCH(QString, pin);
    QFETCH(QString, confirmation);
    QFETCH(QString, logged);
    SettingsLockController lock(pinPath(), &m_configuration);
    // A valid PIN comes first, so that the refused call has a file and a PIN in memory that it
    // could damage.
    QVERIFY(lock.setPin(QStringLiteral("1111"), QStringLiteral("1111")));
    const QByteArray before = fileContent(pinPath());
    QTest::ignoreMessage(QtDebugMsg, qPrintable(logged));
    QVERIFY(!lock.setPin(pin, confirmation));
    QCOMPARE(fileContent(pinPath()), before);
    // The file alone would not show a PIN replaced only in memory, hence this check with the old
    // one.
    QVERIFY(lock.checkPin(QStringLiteral("1111")));
}

void SettingsLockTest::removePinUnlocks()
{
    SettingsLockController lock(pinPath(), &m_configuration);
    QVERIFY(lock.setPin(QStringLiteral("9876"), QStringLiteral("9876")));
    QVERIFY(lock.removePin());
    QVERIFY(!lock.hasLock());
    QVERIFY(!lock.locked());
    // Removal does not delete the file: it holds the enciphered word "none", which hasLock()
    // treats as no PIN.
    QCOMPARE(Cipher().decryptWithKey(QString::fromUtf8(fileContent(pinPath())), serial), QStringLiteral("none"));
}

void SettingsLockTest::storedPinIsReadBackLocked()
{
    {
        // This controller is destroyed before the next is built, so the second one can know the
        // PIN only from the file.
        SettingsLockController lock(pinPath(), &m_configuration);
        QVERIFY(lock.setPin(QStringLiteral("5555"), QStringLiteral("5555")));
    }
    SettingsLockController reopened(pinPath(), &m_configuration);
    QVERIFY(reopened.hasLock());
    QVERIFY(reopened.locked());
    QVERIFY(reopened.checkPin(QStringLiteral("5555")));
    reopened.setLocked(false);
    QVERIFY(!reopened.locked());
}

// A decryption that passes the padding check does not prove the right key. The controller has to
// turn down the resulting text as well, or the user would face a lock that no known PIN opens.
void SettingsLockTest::unreadablePinFileMeansNoPin()
{
    QFile file(pinPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "5555" under "another serial", with a vector for which this machine's
    // serial passes the padding check by chance (about one vector in 256).
    file.write("AQPWPZVw+yslVIaSHTloNQ== oWbAl8tWOz3kAmC5nGeW7Q==");
    // QFile buffers what is written. Without closing, the controller could find an empty file and
    // the test would cover another case.
    file.close();
    SettingsLockController lock(pinPath(), &m_configuration);
    QVERIFY(!lock.hasLock());
    QVERIFY(!lock.locked());
}

CASTWELL_TEST_MAIN(SettingsLockTest)
#include "SettingsLockTest.moc"
