#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace CastwellTest {

// Re-runs the test program in private Linux namespaces made by
// `unshare <flags>` (a user namespace among them, so no privilege is needed),
// after the shell command setup has run inside them; marker names the
// environment variable that tells the second run it is inside. Returns only
// inside the namespaces; exits when they cannot be made.
inline void reenterInNamespaces(char *argv[], const char *marker, const char *flags, const char *setup)
{
    if (qEnvironmentVariableIsSet(marker))
        return;
    qputenv(marker, "1");
    const QByteArray script = QByteArray(setup) + " && exec \"$0\" \"$@\"";
    int count = 0;
    while (argv[count])
        ++count;
    char **args = new char *[count + 6];
    int n = 0;
    args[n++] = const_cast<char *>("unshare");
    args[n++] = const_cast<char *>(flags);
    args[n++] = const_cast<char *>("/bin/sh");
    args[n++] = const_cast<char *>("-c");
    args[n++] = const_cast<char *>(script.constData());
    for (int i = 0; i < count; ++i)
        args[n++] = argv[i];
    args[n] = nullptr;
    execvp("unshare", args);
    std::perror("cannot enter private namespaces (unshare)");
    _exit(2);
}

// A network namespace whose only interface is loopback: what the test and
// the programs it starts send cannot leave this machine, and names of other
// hosts do not resolve. The X server and the sound server are still reached
// through their socket files.
inline void enterLoopbackOnlyNetwork(char *argv[])
{
    reenterInNamespaces(argv, "CASTWELL_LOOPBACK_ONLY_NETWORK", "-rn", "ip link set lo up");
}

} // namespace CastwellTest
