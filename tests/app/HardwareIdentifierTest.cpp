#include "HardwareIdentifier.h"
#include "OsUtilsFactory.h"
#include "OsUtilsLinux.h"

#include "TestMain.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using orvel::HardwareIdentifier;
using orvel::OsUtilsLinux;

namespace {

// A small sysfs and udev tree: a disk sda with partition sda2 (8:2), a
// device-mapper volume dm-0 (253:0) built on sda2, a virtio disk vda (254:0)
// whose serial sits beside its device folder, and a disk sdb (8:16) that
// reports no serial at all.
class BlockFixture
{
public:
    BlockFixture()
    {
        const QString devices = m_root.path() + QStringLiteral("/sys/devices");
        makeDisk(devices + QStringLiteral("/pci0/ata1/block/sda"), QStringLiteral("8:0"));
        makeDisk(devices + QStringLiteral("/pci0/ata1/block/sda/sda2"), QStringLiteral("8:2"));
        write(devices + QStringLiteral("/pci0/ata1/block/sda/sda2/partition"), "2\n");
        write(devices + QStringLiteral("/pci0/ata1/block/sda/device/serial"), "  SYSFS-SDA  \n");
        // A serial file holding only its line end reports nothing.
        write(devices + QStringLiteral("/pci0/ata2/block/sdb/device/serial"), "\n");
        makeDisk(devices + QStringLiteral("/virtual/block/dm-0"), QStringLiteral("253:0"));
        QDir().mkpath(devices + QStringLiteral("/virtual/block/dm-0/slaves"));
        QFile::link(devices + QStringLiteral("/pci0/ata1/block/sda/sda2"),
                    devices + QStringLiteral("/virtual/block/dm-0/slaves/sda2"));
        makeDisk(devices + QStringLiteral("/pci0/virtio2/block/vda"), QStringLiteral("254:0"));
        write(devices + QStringLiteral("/pci0/virtio2/block/vda/serial"), "VIRTIO-7\n");
        makeDisk(devices + QStringLiteral("/pci0/ata2/block/sdb"), QStringLiteral("8:16"));
        QDir().mkpath(udevDir());
    }

    QString sysRoot() const { return m_root.path() + QStringLiteral("/sys"); }
    QString udevDir() const { return m_root.path() + QStringLiteral("/udev"); }

    void setUdevSerial(const QString &majorMinor, const QByteArray &serial)
    {
        write(udevDir() + QStringLiteral("/b") + majorMinor,
              "S:disk/by-id/ata-X\nE:ID_TYPE=disk\nE:ID_SERIAL=Maker_X_" + serial + "\nE:ID_SERIAL_SHORT=" + serial + "\n");
    }

private:
    void makeDisk(const QString &path, const QString &majorMinor)
    {
        QDir().mkpath(path);
        write(path + QStringLiteral("/dev"), majorMinor.toLatin1() + "\n");
        QDir().mkpath(sysRoot() + QStringLiteral("/dev/block"));
        QFile::link(path, sysRoot() + QStringLiteral("/dev/block/") + majorMinor);
    }
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    QTemporaryDir m_root;
};

// Computed here without the code under test.
QString sha1Upper(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().toUpper());
}

} // namespace

class HardwareIdentifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identifierHasItsFormAndStays();
    void identifierIsPrefixAndUpperCaseSha1();
    void diskSerial_data();
    void diskSerial();
    void identifierSource_data();
    void identifierSource();
    void osVersion_data();
    void osVersion();
    void factoryGivesThisSystem();
};

void HardwareIdentifierTest::identifierHasItsFormAndStays()
{
    const QString identifier = HardwareIdentifier::GUID();
    QVERIFY2(QRegularExpression(QStringLiteral("^[HMR]/[0-9A-F]{40}$")).match(identifier).hasMatch(),
             qPrintable(identifier));
    QCOMPARE(HardwareIdentifier::GUID(), identifier);
}

void HardwareIdentifierTest::identifierIsPrefixAndUpperCaseSha1()
{
    QCOMPARE(HardwareIdentifier::identifierFrom(QStringLiteral("h/"), QStringLiteral("abc")),
             QStringLiteral("H/A9993E364706816ABA3E25717850C26C9CD0D89D"));
    // The serial is hashed exactly as read, blanks included.
    QVERIFY(HardwareIdentifier::identifierFrom(QStringLiteral("H/"), QStringLiteral(" abc "))
            != HardwareIdentifier::identifierFrom(QStringLiteral("H/"), QStringLiteral("abc")));
}

void HardwareIdentifierTest::diskSerial_data()
{
    QTest::addColumn<unsigned>("major");
    QTest::addColumn<unsigned>("minor");
    QTest::addColumn<QString>("udevDisk");
    QTest::addColumn<QString>("expected");
    QTest::newRow("partition, udev knows the disk") << 8u << 2u << QStringLiteral("8:0") << QStringLiteral(" UDEV-SDA ");
    QTest::newRow("partition, sysfs only, blanks kept") << 8u << 2u << QString() << QStringLiteral("  SYSFS-SDA  ");
    QTest::newRow("volume on a partition") << 253u << 0u << QStringLiteral("8:0") << QStringLiteral(" UDEV-SDA ");
    QTest::newRow("virtio serial beside the device") << 254u << 0u << QString() << QStringLiteral("VIRTIO-7");
    QTest::newRow("udev entry of the partition is not the disk's") << 8u << 16u << QStringLiteral("8:2") << QString();
    QTest::newRow("unknown device") << 9u << 9u << QString() << QString();
}

void HardwareIdentifierTest::diskSerial()
{
    QFETCH(unsigned, major);
    QFETCH(unsigned, minor);
    QFETCH(QString, udevDisk);
    QFETCH(QString, expected);
    BlockFixture fixture;
    if (!udevDisk.isEmpty())
        fixture.setUdevSerial(udevDisk, " UDEV-SDA ");
    QCOMPARE(HardwareIdentifier::diskSerialOfBlockDevice(major, minor, fixture.sysRoot(), fixture.udevDir()), expected);
}

void HardwareIdentifierTest::identifierSource_data()
{
    QTest::addColumn<QString>("diskSerial");
    QTest::addColumn<QString>("machineId");
    QTest::addColumn<QStringList>("hardwareAddresses");
    QTest::addColumn<QString>("expected"); // empty: a random "R/" identifier

    const QString machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QStringList addresses{QString(), QStringLiteral("52:54:00:12:34:56"), QStringLiteral("52:54:00:65:43:21")};
    QTest::newRow("disk serial wins") << QStringLiteral("WD-1234") << machineId << addresses
                                      << QStringLiteral("H/") + sha1Upper("WD-1234");
    QTest::newRow("serial hashed with its blanks") << QStringLiteral("  WD-1234 ") << machineId << addresses
                                                   << QStringLiteral("H/") + sha1Upper("  WD-1234 ");
    QTest::newRow("no serial: machine id") << QString() << machineId << addresses
                                           << QStringLiteral("M/") + sha1Upper(machineId.toUtf8());
    QTest::newRow("then the first hardware address") << QString() << QString() << addresses
                                                     << QStringLiteral("M/") + sha1Upper("52:54:00:12:34:56");
    QTest::newRow("nothing: random") << QString() << QString() << QStringList{QString()} << QString();
    QTest::newRow("no interfaces: random") << QString() << QString() << QStringList() << QString();
}

void HardwareIdentifierTest::identifierSource()
{
    QFETCH(QString, diskSerial);
    QFETCH(QString, machineId);
    QFETCH(QStringList, hardwareAddresses);
    QFETCH(QString, expected);
    const QString identifier = HardwareIdentifier::identifierFromSources(diskSerial, machineId, hardwareAddresses);
    if (!expected.isEmpty()) {
        QCOMPARE(identifier, expected);
        return;
    }
    QVERIFY2(QRegularExpression(QStringLiteral("^R/[0-9A-F]{40}$")).match(identifier).hasMatch(), qPrintable(identifier));
    QVERIFY(HardwareIdentifier::identifierFromSources(diskSerial, machineId, hardwareAddresses) != identifier);
}

void HardwareIdentifierTest::osVersion_data()
{
    QTest::addColumn<QByteArray>("osRelease");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("version");
    QTest::newRow("Debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\nID=debian\n")
                            << QStringLiteral("debian") << QStringLiteral("12");
    QTest::newRow("single quotes") << QByteArray("ID='fedora'\nVERSION_ID='40'\n") << QStringLiteral("fedora")
                                   << QStringLiteral("40");
    QTest::newRow("rolling release without version") << QByteArray("ID=arch\n") << QStringLiteral("arch")
                                                     << QStringLiteral("unknown");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("unknown") << QStringLiteral("unknown");
}

void HardwareIdentifierTest::osVersion()
{
    QFETCH(QByteArray, osRelease);
    QFETCH(QString, id);
    QFETCH(QString, version);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("os-release"));
    if (!osRelease.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(osRelease);
    }
    OsUtilsLinux os(path);
    QCOMPARE(os.distributionId(), id);
    QCOMPARE(os.distributionVersion(), version);
    QVERIFY(!os.kernelRelease().isEmpty() && os.kernelRelease() != QStringLiteral("unknown"));
    QCOMPARE(os.osVersion(), QStringLiteral("%1 %2; Linux %3").arg(id, version, os.kernelRelease()));
}

void HardwareIdentifierTest::factoryGivesThisSystem()
{
    std::unique_ptr<orvel::OsUtilsInterface> os(orvel::OsUtilsFactory::Create());
    QVERIFY(os->osVersion().contains(QStringLiteral("; Linux ") + QSysInfo::kernelVersion()));
}

CASTWELL_TEST_MAIN(HardwareIdentifierTest)
#include "HardwareIdentifierTest.moc"
