#include "AppDataLinux.h"
#include "Cipher.h"
#include "Globals.h"
#include "HardwareIdentifier.h"

#include "PrivateMounts.h"
#include "TestMain.h"

#include <QBuffer>
#include <QHostInfo>
#include <QProcess>

using orvel::AppDataLinux;
using orvel::Globals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray enciphered(const QString &xml, const QString &keyText)
{
    return Cipher().encryptWithKey(xml, keyText).toLatin1();
}

QString keyText()
{
    return Globals::instance()->serverKeyPem();
}

const QString tab = QStringLiteral("\t");

constexpr QFileDevice::Permissions allAccess = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

class ConfigurationStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void documentLayout_data();
    void documentLayout();
    void documentReadsBack_data();
    void documentReadsBack();
    void firstStartWritesTheMachineKeys();
    void storedValuesAreTextAndSurviveReopening();
    void configuredNamesRenameTheApplication();
    void failedReadLeavesFileUntouched_data();
    void failedReadLeavesFileUntouched();
    void readOnlyDeviceIsRead();
    void readOnlyFileIsReadAndNotWritten();
    void writtenFileIsOwnerOnly();
    void emptyKeyIsRefused();

private:
    QString useFreshFile();
    int m_fileNumber = 0;
};

void ConfigurationStoreTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Test Maker Ltd"));
    QCoreApplication::setApplicationName(QStringLiteral("CastwellApp"));
    const QString keyPath = QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("server-key.pem"));
    QCOMPARE(QProcess::execute(QStringLiteral(OPENSSL_EXECUTABLE),
                               {QStringLiteral("genrsa"), QStringLiteral("-traditional"), QStringLiteral("-out"), keyPath,
                                QStringLiteral("2048")}),
             0);
    Globals::instance()->loadServerKey(keyPath);
    QVERIFY(keyText().startsWith(QStringLiteral("-----BEGIN RSA PRIVATE KEY-----")));
}

void ConfigurationStoreTest::init()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Test Maker Ltd"));
    QCoreApplication::setApplicationName(QStringLiteral("CastwellApp"));
}

// Each test case gets a file of its own: QSettings caches what it read per file name.
QString ConfigurationStoreTest::useFreshFile()
{
    const QString name = QStringLiteral("ClientSettings-%1.cw").arg(++m_fileNumber);
    Globals::instance()->setSettingsFileName(name);
    const QString path = Globals::instance()->settingsFilePath();
    QFile::remove(path);
    return path;
}

void ConfigurationStoreTest::documentLayout_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("xml");

    QTest::newRow("groups newest first") << QVariantMap{{QStringLiteral("app/id"), QStringLiteral("an-id")},
                                                        {QStringLiteral("app/name"), QStringLiteral("Name")},
                                                        {QStringLiteral("xmpp/host"), QStringLiteral("h.example")}}
                                         << QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n")
                                                + tab + QStringLiteral("<xmpp>\n") + tab + tab
                                                + QStringLiteral("<host>h.example</host>\n") + tab
                                                + QStringLiteral("</xmpp>\n") + tab + QStringLiteral("<app>\n") + tab
                                                + tab + QStringLiteral("<name>Name</name>\n") + tab + tab
                                                + QStringLiteral("<id>an-id</id>\n") + tab
                                                + QStringLiteral("</app>\n</config>\n");
    QTest::newRow("values are text, escaped") << QVariantMap{{QStringLiteral("xmpp/port"), 443},
                                                             {QStringLiteral("a/flag"), true},
                                                             {QStringLiteral("a/text"), QStringLiteral("<&>")}}
                                              << QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n") + tab
                                                     + QStringLiteral("<xmpp>\n") + tab + tab
                                                     + QStringLiteral("<port>443</port>\n") + tab
                                                     + QStringLiteral("</xmpp>\n") + tab + QStringLiteral("<a>\n")
                                                     + tab + tab + QStringLiteral("<text>&lt;&amp;&gt;</text>\n") + tab
                                                     + tab + QStringLiteral("<flag>true</flag>\n") + tab
                                                     + QStringLiteral("</a>\n</config>\n");
    QTest::newRow("groups differing in case share the first") << QVariantMap{{QStringLiteral("A/x"), QStringLiteral("1")},
                                                                             {QStringLiteral("a/y"), QStringLiteral("2")}}
                                                              << QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n")
                                                                     + tab + QStringLiteral("<A>\n") + tab + tab
                                                                     + QStringLiteral("<y>2</y>\n") + tab + tab
                                                                     + QStringLiteral("<x>1</x>\n") + tab
                                                                     + QStringLiteral("</A>\n</config>\n");
    QTest::newRow("empty value") << QVariantMap{{QStringLiteral("xmpp/password"), QString()}}
                                 << QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n") + tab
                                        + QStringLiteral("<xmpp>\n") + tab + tab
                                        + QStringLiteral("<password></password>\n") + tab
                                        + QStringLiteral("</xmpp>\n</config>\n");
}

void ConfigurationStoreTest::documentLayout()
{
    QFETCH(QVariantMap, map);
    QFETCH(QString, xml);
    QCOMPARE(AppDataLinux::xmlFromMap(map), xml);
}

void ConfigurationStoreTest::documentReadsBack_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("nested keys") << QStringLiteral("<?xml version=\"1.0\"?><config><xmpp><host>h</host><port>8443</port>"
                                                   "</xmpp><app><name>N</name></app></config>")
                                 << QVariantMap{{QStringLiteral("xmpp/host"), QStringLiteral("h")},
                                                {QStringLiteral("xmpp/port"), QStringLiteral("8443")},
                                                {QStringLiteral("app/name"), QStringLiteral("N")}};
    QTest::newRow("empty and blank values are absent")
        << QStringLiteral("<config><xmpp><password></password><node>  </node></xmpp></config>") << QVariantMap{};
    QTest::newRow("text after the root is ignored")
        << QStringLiteral("<config><a>1</a></config><junk>") << QVariantMap{{QStringLiteral("a"), QStringLiteral("1")}};
    QTest::newRow("later element wins") << QStringLiteral("<config><a><b>1</b></a><a><b>2</b></a></config>")
                                        << QVariantMap{{QStringLiteral("a/b"), QStringLiteral("2")}};
}

void ConfigurationStoreTest::documentReadsBack()
{
    QFETCH(QString, xml);
    QFETCH(QVariantMap, expected);
    QSettings::SettingsMap map;
    QVERIFY(AppDataLinux::mapFromXml(xml, map));
    QCOMPARE(map, expected);
}

void ConfigurationStoreTest::firstStartWritesTheMachineKeys()
{
    const QString path = useFreshFile();
    {
        AppDataLinux store;
        QVERIFY(store.writesFile());
    }
    const QString xml = Cipher().decryptWithKey(QString::fromLatin1(readFile(path)), keyText());
    const QString expected = QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n") + tab + QStringLiteral("<xmpp>\n") + tab
        + tab + QStringLiteral("<resource>") + orvel::HardwareIdentifier::GUID() + QStringLiteral("</resource>\n") + tab
        + tab + QStringLiteral("<password></password>\n") + tab + tab + QStringLiteral("<node>desktop-client</node>\n")
        + tab + QStringLiteral("</xmpp>\n") + tab + QStringLiteral("<app>\n") + tab + tab + QStringLiteral("<hostname>")
        + QHostInfo::localHostName() + QStringLiteral("</hostname>\n") + tab + QStringLiteral("</app>\n</config>\n");
    QCOMPARE(xml, expected);
}

void ConfigurationStoreTest::storedValuesAreTextAndSurviveReopening()
{
    useFreshFile();
    {
        AppDataLinux store;
        QVERIFY(store.setValue(QStringLiteral("xmpp/port"), 443));
        QVERIFY(store.setValue(QStringLiteral("app/serial"), QStringLiteral("AB0123456789ABCDEF01")));
    }
    AppDataLinux reopened;
    QCOMPARE(reopened.value(QStringLiteral("xmpp/port"), 1), QStringLiteral("443"));
    QCOMPARE(reopened.value(QStringLiteral("app/serial"), QString()), QStringLiteral("AB0123456789ABCDEF01"));
    QCOMPARE(reopened.value(QStringLiteral("app/absent"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    QVERIFY(reopened.usesCustomFormat());
}

void ConfigurationStoreTest::configuredNamesRenameTheApplication()
{
    const QString path = useFreshFile();
    writeFile(path, enciphered(QStringLiteral("<config><app><organization>Other Org</organization><name>Other App</name>"
                                              "<domain>other.example</domain></app></config>"),
                               keyText()));
    AppDataLinux store;
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Other Org"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Other App"));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("other.example"));

    useFreshFile();
    AppDataLinux defaults;
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("TessaroTechnologiesLtd"));
    // The program ships under its product's name, not the built-in default.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("CastwellApp"));
    QCOMPARE(defaults.value(QStringLiteral("app/name"), QStringLiteral("TessaroApp")), QStringLiteral("CastwellApp"));
}

void ConfigurationStoreTest::failedReadLeavesFileUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    const QString valid = QStringLiteral("<config><app><id>configured-id</id><name>Configured</name></app></config>");
    QTest::newRow("wrong root") << enciphered(QStringLiteral("<settings><app><id>configured-id</id></app></settings>"),
                                              keyText());
    QTest::newRow("truncated document") << enciphered(valid.left(40), keyText());
    QTest::newRow("wrong key") << enciphered(valid, QStringLiteral("some other key text"));
    QTest::newRow("not enciphered") << valid.toUtf8();
    QTest::newRow("cut in the ciphertext") << enciphered(valid, keyText()).left(60);
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a configuration \xff");
}

void ConfigurationStoreTest::failedReadLeavesFileUntouched()
{
    QFETCH(QByteArray, content);
    const QString path = useFreshFile();
    writeFile(path, content);
    {
        AppDataLinux store;
        QVERIFY(!store.writesFile());
        QCOMPARE(store.value(QStringLiteral("app/id"), QStringLiteral("default-appId")), QStringLiteral("default-appId"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("CastwellApp"));
        // This run still has its machine keys, without writing them.
        QCOMPARE(store.value(QStringLiteral("xmpp/resource"), QString()), orvel::HardwareIdentifier::GUID());
        QVERIFY(!store.setValue(QStringLiteral("app/id"), QStringLiteral("changed")));
        QCOMPARE(store.value(QStringLiteral("app/id"), QString()), QStringLiteral("changed"));
    }
    QCOMPARE(readFile(path), content);
}

void ConfigurationStoreTest::readOnlyDeviceIsRead()
{
    // QSettings hands the callback a file opened for reading only.
    QBuffer buffer;
    buffer.setData(enciphered(QStringLiteral("<config><app><id>from-device</id></app></config>"), keyText()));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    QVERIFY(AppDataLinux::readXmlSettings(buffer, map));
    QCOMPARE(map.value(QStringLiteral("app/id")).toString(), QStringLiteral("from-device"));
}

void ConfigurationStoreTest::readOnlyFileIsReadAndNotWritten()
{
    const QString path = useFreshFile();
    // The machine keys are missing, so a writable file would get them.
    const QByteArray content =
        enciphered(QStringLiteral("<config><app><id>read-only-id</id></app></config>"), keyText());
    writeFile(path, content);
    const QDateTime modified = QFileInfo(path).lastModified();
    // Truly unwritable, also for root.
    QVERIFY(CastwellTest::bindReadOnly(path));
    {
        AppDataLinux store;
        QVERIFY(!store.writesFile());
        QCOMPARE(store.value(QStringLiteral("app/id"), QString()), QStringLiteral("read-only-id"));
        // This run has its machine keys all the same.
        QCOMPARE(store.value(QStringLiteral("xmpp/resource"), QString()), orvel::HardwareIdentifier::GUID());
        QVERIFY(!store.setValue(QStringLiteral("app/id"), QStringLiteral("changed")));
        QCOMPARE(store.value(QStringLiteral("app/id"), QString()), QStringLiteral("changed"));
    }
    QVERIFY(CastwellTest::unbind(path));
    QCOMPARE(readFile(path), content);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

void ConfigurationStoreTest::writtenFileIsOwnerOnly()
{
    const QString path = useFreshFile();
    {
        AppDataLinux store;
        QVERIFY(store.writesFile());
    }
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFile::permissions(path) & allAccess, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A file an older run left readable by others is made private on the next write.
    QVERIFY(QFile::setPermissions(path, allAccess));
    {
        AppDataLinux store;
        QVERIFY(store.setValue(QStringLiteral("app/id"), QStringLiteral("private")));
    }
    QCOMPARE(QFile::permissions(path) & allAccess, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void ConfigurationStoreTest::emptyKeyIsRefused()
{
    useFreshFile();
    AppDataLinux store;
    QVERIFY(!store.setValue(QString(), QStringLiteral("x")));
    QCOMPARE(store.value(QString(), QStringLiteral("default")), QString());
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateMounts(argv);
    return CastwellTest::runTest<QCoreApplication, ConfigurationStoreTest>(argc, argv);
}
#include "ConfigurationStoreTest.moc"
