#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace CastwellTest {

// Tests that need a file nobody can write, root included (root ignores file
// modes), re-run themselves in a private user and mount namespace where they
// may bind-mount the file read-only without touching this machine's mounts.
// Returns only inside the namespace; exits when one cannot be made.
inline void enterPrivateMounts(char *argv[])
{
    static const char marker[] = "CASTWELL_PRIVATE_MOUNTS";
    if (qEnvironmentVariableIsSet(marker))
        return;
    qputenv(marker, "1");
    int count = 0;
    while (argv[count])
        ++count;
    char **args = new char *[count + 3];
    int n = 0;
    args[n++] = const_cast<char *>("unshare");
    args[n++] = const_cast<char *>("-rm");
    for (int i = 0; i < count; ++i)
        args[n++] = argv[i];
    args[n] = nullptr;
    execvp("unshare", args);
    std::perror("cannot enter a private mount namespace (unshare -rm)");
    _exit(2);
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
