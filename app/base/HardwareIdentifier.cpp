/*
 * Starts from the device number of the root file system, follows sysfs to the whole disk and takes
 * the serial from udev's record or from sysfs. computeIdentifier() reads the disk serial, the
 * machine id and the hardware addresses up front, and identifierFromSources() hashes the first
 * that is not empty. A source that cannot be read counts as an empty text, which is what moves the
 * search on to the next one.
 */
#include "HardwareIdentifier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QUuid>
#include <QtDebug>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace orvel {

namespace {

const QString machineIdPath = QStringLiteral("/etc/machine-id");

// The first line without its line end; blanks are kept.
QString readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
}

// udev keeps one file per block device, such as "b8:0", with one property per line. The searched
// text includes the "=", so "E:ID_SERIAL_SHORT=AB12" gives "AB12", while a line starting
// "E:ID_SERIAL=" does not match.
QString udevSerial(const QString &udevDataDir, const QString &majorMinor)
{
    QFile file(udevDataDir + QStringLiteral("/b") + majorMinor);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray property("E:ID_SERIAL_SHORT=");
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        // The serial as the disk reports it, blanks included.
        if (line.startsWith(property))
            return QString::fromUtf8(line.mid(property.size()));
    }
    return QString();
}

QString sysfsSerial(const QString &diskPath)
{
    // SCSI, SATA and NVMe disks show it under device/, virtio disks beside it.
    for (const QString &name : {QStringLiteral("/device/serial"), QStringLiteral("/serial")}) {
        const QString serial = readFirstLine(diskPath + name);
        if (!serial.isEmpty())
            return serial;
    }
    return QString();
}

// The sysfs folder of the whole disk behind a block device: a partition's
// parent folder is its disk; a device-mapper or RAID volume lists the devices
// it is built on under slaves/, and the first of those is followed.
QString wholeDiskPath(QString devicePath)
{
    // Each round takes one step, and the limit ends the walk on an unexpectedly deep stack. For a
    // volume dm-0 on partition sda2, the first round follows slaves/ to sda2, the second goes up
    // to sda, and the third finds no slaves and returns sda.
    for (int depth = 0; depth < 8; ++depth) {
        if (QFileInfo::exists(devicePath + QStringLiteral("/partition"))) {
            devicePath = QFileInfo(devicePath).absolutePath();
            continue;
        }
        // Sorted by name, so the same member is followed whenever the set of devices is the same.
        const QStringList slaves = QDir(devicePath + QStringLiteral("/slaves"))
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        if (slaves.isEmpty())
            return devicePath;
        // The entries are symbolic links. Without resolving them, the parent of a partition's path
        // would be the slaves folder and not its disk.
        devicePath = QFileInfo(devicePath + QStringLiteral("/slaves/") + slaves.first()).canonicalFilePath();
    }
    return devicePath;
}

} // namespace

QString HardwareIdentifier::GUID()
{
    // Kept for the life of the process, so even a random identifier stays the same between calls.
    static const QString identifier = computeIdentifier();
    return identifier;
}

QString HardwareIdentifier::identifierFrom(const QString &prefix, const QString &sourceText)
{
    const QByteArray digest = QCryptographicHash::hash(sourceText.toUtf8(), QCryptographicHash::Sha1).toHex();
    return (prefix + QString::fromLatin1(digest)).toUpper();
}

QString HardwareIdentifier::computeIdentifier()
{
    QStringList hardwareAddresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        // Interfaces that are down count too, and an interface without a hardware address adds an
        // empty text, which identifierFromSources() skips.
        if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            hardwareAddresses.append(interface.hardwareAddress());
    }
    // The machine id is trimmed but the serial is not. Changing either treatment could change the
    // hashed text and with it the identifier of an existing machine.
    const QString identifier =
        identifierFromSources(diskSerialNumber(), readFirstLine(machineIdPath).trimmed(), hardwareAddresses);
    qDebug() << "Braces" << identifier;
    return identifier;
}

QString HardwareIdentifier::identifierFromSources(const QString &diskSerial, const QString &machineId,
                                                  const QStringList &hardwareAddresses)
{
    // The serial exactly as read, surrounding blanks included.
    if (!diskSerial.isEmpty())
        return identifierFrom(QStringLiteral("H/"), diskSerial);
    if (!machineId.isEmpty())
        return identifierFrom(QStringLiteral("M/"), machineId);
    // Shares the prefix of the machine id. With the addresses "" and "00:11:22:33:44:55", the
    // second is hashed.
    for (const QString &address : hardwareAddresses) {
        if (!address.isEmpty())
            return identifierFrom(QStringLiteral("M/"), address);
    }
    return identifierFrom(QStringLiteral("R/"), QUuid::createUuid().toString());
}

QString HardwareIdentifier::diskSerialNumber()
{
    struct stat root {};
    if (::stat("/", &root) != 0) {
        qWarning() << Q_FUNC_INFO << "The root file system cannot be examined";
        return QString();
    }
    return diskSerialOfBlockDevice(major(root.st_dev), minor(root.st_dev));
}

// The parameters share their names with the macros of sys/sysmacros.h. Those expand only before an
// opening parenthesis, so the bare names are left alone.
QString HardwareIdentifier::diskSerialOfBlockDevice(unsigned major, unsigned minor, const QString &sysRoot,
                                                    const QString &udevDataDir)
{
    const QString devicePath =
        QFileInfo(sysRoot + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor)).canonicalFilePath();
    // The canonical path is empty when sysfs has no such block device, as for an overlay or
    // network root file system.
    if (devicePath.isEmpty())
        return QString();
    const QString diskPath = wholeDiskPath(devicePath);
    // udev's record is looked up under the disk's own numbers, not the partition's: for 8:2 on sda
    // this reads "8:0".
    const QString diskNumbers = readFirstLine(diskPath + QStringLiteral("/dev")).trimmed();
    if (!diskNumbers.isEmpty()) {
        const QString serial = udevSerial(udevDataDir, diskNumbers);
        if (!serial.isEmpty())
            return serial;
    }
    return sysfsSerial(diskPath);
}

} // namespace orvel
