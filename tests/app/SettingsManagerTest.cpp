/*
 * Tests SettingsManager and Settings, two classes that address one settings file named after the
 * organisation and application. init() sets a fresh application name from a counter, so tests do
 * not see each other's values. The usual path is to write through one manager, look at the file
 * with a separate QSettings or as raw bytes, then build a second manager and read the value back.
 * The serial given to a manager is the key for the values it enciphers. Tests about files under
 * earlier names create these before the first manager opens, since the takeover is done by then.
 */
#include "Cipher.h"
#include "Settings.h"
#include "SettingsManager.h"

#include "TestMain.h"

#include <QMetaProperty>

#include <sys/stat.h>

using orvel::SettingsManager;

namespace {

// The key under which the managers encipher name, user token and proxy password; tests decipher
// with the same text.
const QString serial = QStringLiteral("AB0123456789ABCDEF01");

// Reads what is on disk. A missing file gives an empty array, so a comparison of two results needs
// a check that the first is not empty.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a key past the manager's getters, so enciphered values come back as stored. QSettings
// objects on one file in a process share values not yet written to disk; use fileContent() where
// the disk itself matters.
QVariant storedValue(const SettingsManager &manager, const QString &key)
{
    return QSettings(manager.fileName(), QSettings::NativeFormat).value(key);
}

} // namespace

class SettingsManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaultsWithAnEmptyStore_data();
    void defaultsWithAnEmptyStore();
    void changeIsStoredAndSignalled_data();
    void changeIsStoredAndSignalled();
    void sameValueNeitherWritesNorEmits();
    void secretsNeverStoredInClear_data();
    void secretsNeverStoredInClear();
    void anotherSerialReadsSecretsAsEmpty();
    void proxyPasswordStoredInClearStaysReadable();
    void emptyNameIsStoredEnciphered();
    void storeFileIsOwnerOnly();
    void oneStoreWhateverTheBlanks_data();
    void oneStoreWhateverTheBlanks();
    void settingsIsEmptyForAbsentAndEmptyValues();
    void initToDefaultsSignalsOnce();
    void earlierNamesFileTakenOverOnce_data();
    void earlierNamesFileTakenOverOnce();
    void rememberedReceiversAreListedUntilForgotten();

private:
    // Grows by one for each test function and data row; the first store is number 1.
    int m_storeNumber = 0;
};

// Each test gets a store of its own, under fresh application names.
void SettingsManagerTest::init()
{
    // The names hold blanks on purpose: the file for store 1 is TestOrg/SettingsApp1.conf, without
    // them.
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("Settings App %1").arg(++m_storeNumber));
}

void SettingsManagerTest::defaultsWithAnEmptyStore_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    const QVariant empty = QString();
    QTest::newRow("name") << QByteArray("name") << empty;
    QTest::newRow("fileSharing") << QByteArray("fileSharing") << QVariant(false);
    QTest::newRow("cloudConnection") << QByteArray("cloudConnection") << QVariant(true);
    QTest::newRow("localmeeting") << QByteArray("localmeeting") << QVariant(false);
    QTest::newRow("airplay") << QByteArray("airplay") << QVariant(true);
    QTest::newRow("pin") << QByteArray("pin") << QVariant(false);
    QTest::newRow("background") << QByteArray("background") << empty;
    QTest::newRow("playoutDevice") << QByteArray("playoutDevice") << empty;
    QTest::newRow("recordingDevice") << QByteArray("recordingDevice") << empty;
    QTest::newRow("cameraDevice") << QByteArray("cameraDevice") << empty;
    QTest::newRow("muteLocalAudio") << QByteArray("muteLocalAudio") << QVariant(true);
    QTest::newRow("highFrameRate") << QByteArray("highFrameRate") << QVariant(true);
    QTest::newRow("enableTouchback") << QByteArray("enableTouchback") << QVariant(true);
    QTest::newRow("proxyType") << QByteArray("proxyType") << QVariant(0);
    QTest::newRow("proxyIp") << QByteArray("proxyIp") << empty;
    QTest::newRow("proxyPort") << QByteArray("proxyPort") << empty;
    QTest::newRow("proxyUser") << QByteArray("proxyUser") << empty;
    QTest::newRow("proxyPassword") << QByteArray("proxyPassword") << empty;
    QTest::newRow("proxyPAC") << QByteArray("proxyPAC") << empty;
    // Held as int, because the test casts the enum before comparing.
    QTest::newRow("screenMaxSize") << QByteArray("screenMaxSize") << QVariant(int(SettingsManager::K1080p));
    QTest::newRow("askResolution") << QByteArray("askResolution") << QVariant(true);
    // Goes with the true that defaultsWithAnEmptyStore() passes as second constructor argument;
    // the two have to change together.
    QTest::newRow("fullScreen follows the configuration") << QByteArray("fullScreen") << QVariant(true);
    QTest::newRow("userToken") << QByteArray("userToken") << empty;
}

void SettingsManagerTest::defaultsWithAnEmptyStore()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    SettingsManager manager(serial, true);
    QVariant value = manager.property(property.constData());
    // The property's variant carries the enum type while the row has an int, so the value is taken
    // from the getter and cast.
    if (property == "screenMaxSize")
        value = int(manager.screenMaxSize());
    QCOMPARE(value, expected);
    QCOMPARE(manager.applicationLanguage(), QString());
    // Reading a default must not store it, or a later change of the default would not reach
    // existing users. Opened by file name, QSettings adds no keys from system-wide fallback files.
    QVERIFY(QSettings(manager.fileName(), QSettings::NativeFormat).allKeys().isEmpty());
}

// The values differ from the defaults, since setting an equal value would send no signal. The key
// column is needed because several stored names are not the property names: cameraDevice is kept
// as cameraDeviceGUID and proxyType as proxy-type.
void SettingsManagerTest::changeIsStoredAndSignalled_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("switch") << QByteArray("enableTouchback") << QVariant(false) << QStringLiteral("enableTouchback")
                            << QVariant(false);
    QTest::newRow("text") << QByteArray("cameraDevice") << QVariant(QStringLiteral("usb-cam-1"))
                          << QStringLiteral("cameraDeviceGUID") << QVariant(QStringLiteral("usb-cam-1"));
    QTest::newRow("proxy type") << QByteArray("proxyType") << QVariant(2) << QStringLiteral("proxy-type") << QVariant(2);
    // K720p is stored as the number 0, so the order of the enum's values is part of the file
    // format: renumbering them would change the meaning of stored files.
    QTest::newRow("resolution as number") << QByteArray("screenMaxSize") << QVariant::fromValue(SettingsManager::K720p)
                                          << QStringLiteral("screenMaxSize") << QVariant(0);
    QTest::newRow("pac address") << QByteArray("proxyPAC") << QVariant(QStringLiteral("http://127.0.0.1/p.pac"))
                                 << QStringLiteral("proxy-pac") << QVariant(QStringLiteral("http://127.0.0.1/p.pac"));
}

void SettingsManagerTest::changeIsStoredAndSignalled()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    {
        SettingsManager manager(serial, false);
        // Going through the meta-object lets one test body serve all rows: it finds the setter and
        // the notify signal from the property name. An unknown name gives an invalid property, for
        // which write() returns false.
        const QMetaProperty meta = manager.metaObject()->property(manager.metaObject()->indexOfProperty(property));
        QSignalSpy changed(&manager, meta.notifySignal());
        QVERIFY(meta.write(&manager, value));
        QCOMPARE(changed.count(), 1);
        // Compared as text, because a settings file may give back "false" or "2" as strings where
        // a bool or an int was written.
        QCOMPARE(storedValue(manager, key).toString(), stored.toString());
    }
    // The writing manager is gone by now, so the value has to come from the store and be turned
    // back into the property's own type.
    SettingsManager reread(serial, false);
    QVariant readBack = reread.property(property.constData());
    if (property == "screenMaxSize")
        QCOMPARE(int(reread.screenMaxSize()), stored.toInt());
    else
        QCOMPARE(readBack, value);
}

void SettingsManagerTest::sameValueNeitherWritesNorEmits()
{
    SettingsManager manager(serial, false);
    manager.setName(QStringLiteral("Room 12"));
    manager.setProxyPort(QStringLiteral("3128"));
    const QByteArray before = fileContent(manager.fileName());
    // Two failed reads would be equal as well, so the comparison at the end needs real content
    // here.
    QVERIFY(!before.isEmpty());

    QSignalSpy nameChanged(&manager, &SettingsManager::nameChanged);
    QSignalSpy portChanged(&manager, &SettingsManager::proxyPortChanged);
    QSignalSpy touchbackChanged(&manager, &SettingsManager::enableTouchbackChanged);
    manager.setName(QStringLiteral("Room 12"));
    manager.setProxyPort(QStringLiteral("3128"));
    // True is the default and was never stored. Setting it must neither signal nor add the key to
    // the file, which the comparison of the bytes would reveal.
    manager.setEnableTouchback(true);
    QCOMPARE(nameChanged.count(), 0);
    QCOMPARE(portChanged.count(), 0);
    QCOMPARE(touchbackChanged.count(), 0);
    // A fresh vector per write: a second write of the name would change the file.
    QCOMPARE(fileContent(manager.fileName()), before);
}

void SettingsManagerTest::secretsNeverStoredInClear_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("key");
    QTest::newRow("display name") << QByteArray("name") << QStringLiteral("hostname");
    QTest::newRow("user token") << QByteArray("userToken") << QStringLiteral("userToken");
    QTest::newRow("proxy password") << QByteArray("proxyPassword") << QStringLiteral("proxy-password");
}

void SettingsManagerTest::secretsNeverStoredInClear()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, key);
    // Plain ASCII without characters that the settings format escapes, so that a search of the raw
    // bytes would find it if it were stored in clear.
    const QString secret = QStringLiteral("Plain-Secret-7f3a");
    {
        SettingsManager manager(serial, false);
        manager.setProperty(property.constData(), secret);
        const QByteArray content = fileContent(manager.fileName());
        QVERIFY(!content.contains(secret.toUtf8()));
        // Base64 is an encoding and hides nothing, so this form must not appear either.
        QVERIFY(!content.contains(secret.toUtf8().toBase64()));
        const QString stored = storedValue(manager, key).toString();
        // Shows that the value was enciphered under the serial and not simply dropped, which the
        // two searches above would also accept.
        QCOMPARE(Cipher().decryptWithKey(stored, serial), secret);
    }
    SettingsManager reread(serial, false);
    QCOMPARE(reread.property(property.constData()).toString(), secret);
}

// A settings file copied to a machine with another serial must give empty secrets: neither the old
// values nor unreadable text may reach the user.
void SettingsManagerTest::anotherSerialReadsSecretsAsEmpty()
{
    {
        SettingsManager manager(serial, false);
        manager.setName(QStringLiteral("Teacher desk"));
        manager.setUserToken(QStringLiteral("token-value"));
    }
    // Opens the same file as the manager above, as the application name has not changed; only the
    // key differs.
    SettingsManager other(QStringLiteral("ZZ99999999999999999Z"), false);
    QCOMPARE(other.name(), QString());
    QCOMPARE(other.userToken(), QString());
}

// The two values are treated differently when they are not in enciphered form: the proxy password
// is returned as it stands, so a stored one goes on working, while a user token in clear is read
// as empty.
void SettingsManagerTest::proxyPasswordStoredInClearStaysReadable()
{
    QString fileName;
    {
        // Built only to learn the file name, and destroyed before the raw write.
        SettingsManager manager(serial, false);
        fileName = manager.fileName();
    }
    {
        // Leaving this block destroys the QSettings and so writes the values out before the next
        // manager is built.
        QSettings raw(fileName, QSettings::NativeFormat);
        raw.setValue(QStringLiteral("proxy-password"), QStringLiteral("old-clear-password"));
        raw.setValue(QStringLiteral("userToken"), QStringLiteral("old-clear-token"));
    }
    SettingsManager manager(serial, false);
    QCOMPARE(manager.proxyPassword(), QStringLiteral("old-clear-password"));
    QCOMPARE(manager.userToken(), QString());
}

void SettingsManagerTest::emptyNameIsStoredEnciphered()
{
    SettingsManager manager(serial, false);
    // The name is empty by default, and setting an equal value writes nothing. A first name is
    // needed for the empty one to count as a change.
    manager.setName(QStringLiteral("x"));
    manager.setName(QString());
    // The stored form is two Base64 texts with one blank between them, the vector and then the
    // enciphered text. Base64 has no blank of its own, so the split gives exactly two pieces.
    const QStringList pieces = storedValue(manager, QStringLiteral("hostname")).toString().split(QLatin1Char(' '));
    QCOMPARE(pieces.size(), 2);
    // Empty text is still padded to one whole block of 16 bytes. An empty name therefore looks
    // like a short one in the file, and differs from a name that was never stored.
    QCOMPARE(QByteArray::fromBase64(pieces.at(1).toLatin1()).size(), 16);
}

void SettingsManagerTest::storeFileIsOwnerOnly()
{
    SettingsManager manager(serial, false);
    manager.setUserToken(QStringLiteral("token"));
    // A second write, so that the mode is checked after the file has been updated and not just
    // after it was created.
    manager.setProxyUser(QStringLiteral("user"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(manager.fileName()).constData(), &status), 0);
    // st_mode also holds the file type: a regular file has 0100600, and masking with 0777 leaves
    // 0600.
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
}

void SettingsManagerTest::oneStoreWhateverTheBlanks_data()
{
    QTest::addColumn<QString>("organisation");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("expectedFolderAndFile"); // %1: the store number
    // QtTest calls this function before init() runs for the rows, so the store number is not known
    // yet. The %1 stays in the texts and is filled in by the test.
    QTest::newRow("blanks in both") << QStringLiteral("Test Org") << QStringLiteral("Settings App %1")
                                    << QStringLiteral("TestOrg/SettingsApp%1.conf");
    QTest::newRow("no blanks") << QStringLiteral("TestOrg") << QStringLiteral("SettingsApp%1")
                               << QStringLiteral("TestOrg/SettingsApp%1.conf");
    // Blanks are removed wherever they stand, not just trimmed at the ends: " Test  Org " gives
    // TestOrg.
    QTest::newRow("leading, trailing and doubled blanks") << QStringLiteral(" Test  Org ") << QStringLiteral("  Settings App %1 ")
                                                          << QStringLiteral("TestOrg/SettingsApp%1.conf");
}

// Settings (the front end's keys, the receiver pins) and SettingsManager
// address one private file; a file that earlier versions' Settings kept
// under the names with their blanks stays readable through both.
void SettingsManagerTest::oneStoreWhateverTheBlanks()
{
    QFETCH(QString, organisation);
    QFETCH(QString, application);
    QFETCH(QString, expectedFolderAndFile);
    // Replaces the names set by init(); the number from init() still keeps the rows apart.
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application.arg(m_storeNumber));
    // Built from the names as they are, so it keeps their blanks. The object is used just to work
    // out the path and writes nothing.
    const QString earlierPath =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, application.arg(m_storeNumber)).fileName();
    // Looking at the organisation is enough, since the rows have blanks in both names or in
    // neither. Without blanks both paths are the same, and there is no earlier file to create.
    const bool namesHaveBlanks = organisation.contains(QLatin1Char(' '));
    if (namesHaveBlanks) {
        // Closed at the end of this block, so the file is on disk before the manager looks for it.
        QSettings earlier(earlierPath, QSettings::NativeFormat);
        earlier.setValue(QStringLiteral("receiverCertificates/1234567890"), QStringLiteral("abcdef"));
        earlier.setValue(QStringLiteral("playoutDeviceGUID"), QStringLiteral("earlier speaker"));
    }

    SettingsManager manager(serial, false);
    Settings settings;
    QCOMPARE(settings.fileName(), manager.fileName());
    QVERIFY2(manager.fileName().endsWith(QLatin1Char('/') + expectedFolderAndFile.arg(m_storeNumber)),
             qPrintable(manager.fileName()));

    // Written through one class and read from the other's file, which shows that they share
    // contents and not merely a path.
    settings.setValue(QStringLiteral("front-end-key"), QStringLiteral("shown"));
    QCOMPARE(storedValue(manager, QStringLiteral("front-end-key")).toString(), QStringLiteral("shown"));
    if (namesHaveBlanks)
        QCOMPARE(manager.playoutDevice(), QStringLiteral("earlier speaker"));
    // A new choice has to win over the value taken from the earlier file, also for a Settings
    // object created afterwards.
    manager.setPlayoutDevice(QStringLiteral("chosen speaker"));
    QCOMPARE(Settings().value(QStringLiteral("playoutDeviceGUID")).toString(), QStringLiteral("chosen speaker"));
    // Checked after both classes have written, as either could have left the file open to other
    // users.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(manager.fileName()).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600));

    if (namesHaveBlanks) {
        QCOMPARE(settings.value(QStringLiteral("receiverCertificates/1234567890")).toString(), QStringLiteral("abcdef"));
        // storedValue() opens just the current file, so finding the pin there means it was copied
        // and is not looked up in the earlier file on each read.
        QCOMPARE(storedValue(manager, QStringLiteral("receiverCertificates/1234567890")).toString(),
                 QStringLiteral("abcdef"));
        QVERIFY(QFileInfo::exists(earlierPath)); // left in place for an older version
    }
}

void SettingsManagerTest::settingsIsEmptyForAbsentAndEmptyValues()
{
    Settings settings;
    QSignalSpy changed(&settings, &Settings::settingChanged);
    settings.setValue(QStringLiteral("blank"), QString());
    settings.setValue(QStringLiteral("set"), QStringLiteral("v"));
    settings.setValueIfNotSet(QStringLiteral("set"), QStringLiteral("other"));
    // Three calls, two signals: the empty value counts as a change, while setValueIfNotSet()
    // leaves "set" at "v" and sends nothing.
    QCOMPARE(changed.count(), 2);
    QVERIFY(settings.isEmpty(QStringLiteral("absent")));
    QVERIFY(settings.isEmpty(QStringLiteral("blank")));
    QVERIFY(!settings.isEmpty(QStringLiteral("set")));
    QCOMPARE(settings.value(QStringLiteral("set")).toString(), QStringLiteral("v"));
    // The absent key gives the caller's default, here true, and not false.
    QVERIFY(settings.boolValue(QStringLiteral("absent"), true));
}

void SettingsManagerTest::initToDefaultsSignalsOnce()
{
    Settings settings;
    QSignalSpy changed(&settings, &Settings::settingChanged);
    settings.initToDefaults();
    // The second call finds the value already there and must not signal again.
    settings.initToDefaults();
    QCOMPARE(changed.count(), 1);
    // The outer first() is the first signal recorded, the inner one its first argument, which is
    // the key.
    QCOMPARE(changed.first().first().toString(), QStringLiteral("testproperty"));
    QVERIFY(settings.boolValue(QStringLiteral("testproperty")));
}

// The pins are written by the transport through a store object of its own;
// the list reads them back with the name each receiver gave, and a name is
// kept only for a receiver whose identity is remembered. Forgetting drops
// both, so a receiver pinned again starts without the old name.
void SettingsManagerTest::rememberedReceiversAreListedUntilForgotten()
{
    SettingsManager manager(serial, true);
    const QString direct = QStringLiteral("2130706433");
    // A DNS-SD service name may hold the store's group separator.
    const QString service = QStringLiteral("Room/A b");
    // Writes as the transport does, through a separate store, so the manager has to notice entries
    // it did not make. The key comes from receiverCertificateKey(), because the slash in "Room/A
    // b" would otherwise open a group and the listed name would not come back whole.
    const auto pin = [&](const QString &receiver) {
        QSettings store(manager.fileName(), QSettings::NativeFormat);
        store.setValue(SettingsManager::receiverCertificateKey(receiver), QStringLiteral("ab12"));
        // Writes the pin out at once and takes in changes from the file.
        store.sync();
    };
    pin(service);
    pin(direct);
    manager.setRememberedReceiverName(direct, QStringLiteral("Board room"));
    // No pin exists for this receiver, so its name must not bring a row into the list.
    manager.setRememberedReceiverName(QStringLiteral("9999999999"), QStringLiteral("Never pinned"));

    // Turns each row into "sessionId=name", so that one comparison covers the ids, the names,
    // their number and their order. A receiver without a name ends in a bare "=".
    const auto listed = [&] {
        QStringList rows;
        for (const QVariant &row : manager.rememberedReceivers()) {
            const QVariantMap map = row.toMap();
            rows.append(map.value(QStringLiteral("sessionId")).toString() + QLatin1Char('=')
                        + map.value(QStringLiteral("name")).toString());
        }
        return rows;
    };
    // The service was pinned first but is listed second, so the order is not that of pinning.
    QCOMPARE(listed(), (QStringList{direct + QStringLiteral("=Board room"), service + QLatin1Char('=')}));

    QVERIFY(manager.forgetReceiver(direct));
    QCOMPARE(listed(), QStringList{service + QLatin1Char('=')});
    // Pinned again under the same id: the row returns as "2130706433=", which shows that the name
    // was deleted too and not just hidden with the pin.
    pin(direct);
    QCOMPARE(listed(), (QStringList{direct + QLatin1Char('='), service + QLatin1Char('=')}));
}

// Test functions may be defined after this point and still run: QtTest finds them through the
// slots in the class declaration, in the order given there.
CASTWELL_TEST_MAIN(SettingsManagerTest)
#include "SettingsManagerTest.moc"

void SettingsManagerTest::earlierNamesFileTakenOverOnce_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("currentFile");
    QTest::addColumn<QString>("expectedSpeaker");
    QTest::addColumn<QString>("expectedPin");
    QTest::newRow("first start under the new name") << true << false << QStringLiteral("earlier speaker")
                                                    << QStringLiteral("earlier pin");
    // Having a current file rules out the takeover as a whole. Values are not merged key by key:
    // the pin exists only in the earlier file, and the expected result is still empty.
    QTest::newRow("a later start keeps what changed since") << true << true << QStringLiteral("current speaker")
                                                            << QString();
    QTest::newRow("no earlier file") << false << false << QString() << QString();
}

// Earlier versions kept the user's choices under the application name
// "TessaroApp": the first start under the shipped name carries them over,
// and leaves the earlier file in place.
void SettingsManagerTest::earlierNamesFileTakenOverOnce()
{
    QFETCH(bool, earlierFile);
    QFETCH(bool, currentFile);
    QFETCH(QString, expectedSpeaker);
    QFETCH(QString, expectedPin);
    // The application name has to be a fixed one here, so the number goes into the organisation to
    // give each row its own folder. The names hold no blanks, which keeps the handling of blanks
    // out of this test.
    const QString organisation = QStringLiteral("MigrationOrg%1").arg(m_storeNumber);
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(QStringLiteral("CastwellApp"));
    // Only the path is taken; creating a QSettings without storing anything leaves no file behind,
    // which the last row depends on.
    const QString earlierPath =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, QStringLiteral("TessaroApp")).fileName();
    if (earlierFile) {
        QSettings earlier(earlierPath, QSettings::NativeFormat);
        earlier.setValue(QStringLiteral("playoutDeviceGUID"), QStringLiteral("earlier speaker"));
        earlier.setValue(QStringLiteral("receiverCertificates/1234567890"), QStringLiteral("earlier pin"));
    }
    // Must exist before the manager is built, as its presence is what marks this as a later start.
    if (currentFile) {
        QSettings current(QSettings::NativeFormat, QSettings::UserScope, organisation, QStringLiteral("CastwellApp"));
        current.setValue(QStringLiteral("playoutDeviceGUID"), QStringLiteral("current speaker"));
    }

    SettingsManager manager(serial, false);
    QVERIFY2(manager.fileName().endsWith(organisation + QStringLiteral("/CastwellApp.conf")), qPrintable(manager.fileName()));
    QCOMPARE(manager.playoutDevice(), expectedSpeaker);
    // The manager was built first, so by now a takeover has happened; Settings must see its result
    // in the shared file.
    QCOMPARE(Settings().value(QStringLiteral("receiverCertificates/1234567890")).toString(), expectedPin);
    // Covers both directions: an earlier file is not removed, and none appears where there was
    // none.
    QCOMPARE(QFileInfo::exists(earlierPath), earlierFile);
    if (earlierFile) {
        const QSettings earlier(earlierPath, QSettings::NativeFormat);
        // The file must also keep its contents, so that a program still using the earlier name
        // finds its settings unchanged.
        QCOMPARE(earlier.value(QStringLiteral("playoutDeviceGUID")).toString(), QStringLiteral("earlier speaker"));
    }
}
