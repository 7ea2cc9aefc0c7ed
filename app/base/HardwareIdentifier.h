#pragma once

#include <QString>
#include <QStringList>

namespace orvel {

// A stable identifier of this machine: a two-character prefix naming the
// source and the 40 upper-case hexadecimal digits of the SHA-1 digest of the
// source text (42 characters). Sources in order of preference:
//   "H/" the serial number of the disk that holds the root file system,
//   "M/" the system's machine id (/etc/machine-id), else the hardware address
//        of the first non-loopback network interface,
//   "R/" a random value (a new one every run).
// The configuration store writes it as this client's XMPP resource.
// Computed once per process; call from the Qt main thread.
class HardwareIdentifier
{
public:
    static QString GUID();

    // The serial number of the disk holding the root file system, or "".
    static QString diskSerialNumber();

    // The serial of the whole disk behind the block device major:minor (a
    // partition or a device-mapper volume is followed to its disk), read from
    // udev's property ID_SERIAL_SHORT, else from sysfs; "" when neither knows.
    // The serial is returned as read, without its line end and untrimmed.
    // The roots are parameters so that tests can hand in a fixture tree.
    static QString diskSerialOfBlockDevice(unsigned major, unsigned minor,
                                           const QString &sysRoot = QStringLiteral("/sys"),
                                           const QString &udevDataDir = QStringLiteral("/run/udev/data"));

    // The prefix followed by the upper-case SHA-1 hex digits of the source text's UTF-8 bytes.
    static QString identifierFrom(const QString &prefix, const QString &sourceText);

    // The identifier from the first source that is not empty: the disk
    // serial ("H/"), the machine id, then the hardware addresses of the
    // non-loopback interfaces in order ("M/"), else a new random value ("R/").
    static QString identifierFromSources(const QString &diskSerial, const QString &machineId,
                                         const QStringList &hardwareAddresses);

private:
    static QString computeIdentifier();
};

} // namespace orvel
