#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace CastwellTest {

// Media tests must not reach this machine's real interfaces: the test
// program re-runs itself in a private user and network namespace whose only
// interface is loopback. Returns only inside the namespace; exits when one
// cannot be made.
inline void enterPrivateNetwork(char *argv[])
{
    static const char marker[] = "CASTWELL_PRIVATE_NETWORK";
    if (qEnvironmentVariableIsSet(marker))
        return;
    qputenv(marker, "1");
    const QByteArray script = QByteArrayLiteral("ip link set lo up && exec \"$0\" \"$@\"");
    int count = 0;
    while (argv[count])
        ++count;
    char **args = new char *[count + 6];
    int n = 0;
    args[n++] = const_cast<char *>("unshare");
    args[n++] = const_cast<char *>("-rn");
    args[n++] = const_cast<char *>("/bin/sh");
    args[n++] = const_cast<char *>("-c");
    args[n++] = const_cast<char *>(script.constData());
    for (int i = 0; i < count; ++i)
        args[n++] = argv[i];
    args[n] = nullptr;
    execvp("unshare", args);
    std::perror("cannot enter a private network namespace (unshare -rn)");
    _exit(2);
}

} // namespace CastwellTest
