#pragma once

#include "PrivateNamespaces.h"

#include <QProcess>
#include <QString>

namespace CastwellTest {

// Tests that need a file nobody can write, root included (root ignores file
// modes), re-run themselves in a private user and mount namespace where they
// may bind-mount the file read-only without touching this machine's mounts.
// Returns only inside the namespace; exits when one cannot be made.
inline void enterPrivateMounts(char *argv[])
{
    reenterInNamespaces(argv, "CASTWELL_PRIVATE_MOUNTS", "-rm", "true");
}

// Makes path read-only for everybody inside the private mount namespace: a
// read-only bind mount of the file onto itself (writes fail with EROFS).
inline bool bindReadOnly(const QString &path)
{
    return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), path, path}) == 0
        && QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path}) == 0;
}

inline bool unbind(const QString &path)
{
    return QProcess::execute(QStringLiteral("umount"), {path}) == 0;
}

} // namespace CastwellTest
