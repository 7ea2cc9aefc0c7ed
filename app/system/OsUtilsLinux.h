#pragma once

#include "OsUtilsInterface.h"

namespace orvel {

// The running system's own version, read from the kernel (uname) and from the
// distribution's os-release file, as "<distribution id> <version id>; Linux
// <kernel release>", for example "debian 12; Linux 6.1.0-18-amd64". A fact
// that cannot be read is "unknown". Read when constructed and on refresh.
class OsUtilsLinux : public OsUtilsInterface
{
public:
    explicit OsUtilsLinux(const QString &osReleasePath = QStringLiteral("/etc/os-release"));

    QString osVersion() const override;
    void refresh() override;

    QString distributionId() const;
    QString distributionVersion() const;
    QString kernelRelease() const;

private:
    QString m_osReleasePath;
    QString m_distributionId;
    QString m_distributionVersion;
    QString m_kernelRelease;
};

} // namespace orvel
