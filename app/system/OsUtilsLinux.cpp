/*
 * Collects the distribution's id and version and the kernel release into members, which the
 * getters and osVersion then only read. refresh replaces all three, so a file or kernel call that
 * fails now also discards what was read before.
 */
#include "OsUtilsLinux.h"

#include <QFile>
#include <QtDebug>

#include <sys/utsname.h>

namespace orvel {

namespace {

const QString unknown = QStringLiteral("unknown");

// os-release values may be quoted with single or double quotes.
QString unquoted(QString value)
{
    value = value.trimmed();
    // The closing quote has to equal the opening one: "12" in double quotes becomes 12, while a
    // lone quote character is kept because of the size test.
    if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
        && value.endsWith(value.at(0)))
        value = value.mid(1, value.size() - 2);
    return value;
}

QString orUnknown(const QString &value)
{
    return value.isEmpty() ? unknown : value;
}

} // namespace

OsUtilsLinux::OsUtilsLinux(const QString &osReleasePath)
    : m_osReleasePath(osReleasePath)
{
    // A virtual call in a constructor runs this class's refresh, even when a derived object is
    // being built.
    refresh();
}

void OsUtilsLinux::refresh()
{
    QString id;
    QString version;
    QFile file(m_osReleasePath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // Matching from the line start keeps VERSION_ID= and ID_LIKE= out of this branch; 3
            // and 11 are the prefix lengths. If a key is repeated, its last line wins.
            if (line.startsWith(QLatin1String("ID=")))
                id = unquoted(line.mid(3));
            else if (line.startsWith(QLatin1String("VERSION_ID=")))
                version = unquoted(line.mid(11));
        }
    } else {
        qWarning() << "[getOSVersionInfo] Unable to get version info:" << m_osReleasePath << "cannot be read.";
    }
    m_distributionId = orUnknown(id);
    m_distributionVersion = orUnknown(version);

    struct utsname names {};
    if (::uname(&names) == 0) {
        m_kernelRelease = orUnknown(QString::fromUtf8(names.release));
    } else {
        qWarning() << "[getOSVersionInfo] Unable to get version info: uname failed.";
        m_kernelRelease = unknown;
    }
}

QString OsUtilsLinux::osVersion() const
{
    return QStringLiteral("%1 %2; Linux %3").arg(m_distributionId, m_distributionVersion, m_kernelRelease);
}

QString OsUtilsLinux::distributionId() const
{
    return m_distributionId;
}

QString OsUtilsLinux::distributionVersion() const
{
    return m_distributionVersion;
}

QString OsUtilsLinux::kernelRelease() const
{
    return m_kernelRelease;
}

} // namespace orvel
