#include "PrivateXServer.h"

#include "ChildOfTest.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace CaptureTest {

namespace {

pid_t serverPid = 0;

void stopServer()
{
    if (serverPid > 0) {
        kill(serverPid, SIGTERM);
        waitpid(serverPid, nullptr, 0);
        serverPid = 0;
    }
}

} // namespace

void startPrivateXServer()
{
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        _exit(2);
    }
    const pid_t testPid = getpid();
    serverPid = fork();
    if (serverPid == 0) {
        CastwellTest::endWithTest(testPid);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
               static_cast<char *>(nullptr));
        std::perror("cannot start Xvfb");
        _exit(2);
    }
    close(fds[1]);
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (serverPid < 0 || number.empty()) {
        std::fprintf(stderr, "no private X server\n");
        _exit(2);
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    std::atexit(stopServer);
}

} // namespace CaptureTest
