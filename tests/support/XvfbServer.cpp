#include "XvfbServer.h"

#include "ChildOfTest.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace CastwellTest {

namespace {

// Above the displays scripts/test tries for the run's own server.
constexpr int kFirstDisplay = 200;
constexpr int kDisplays = 600;
constexpr int kAttempts = 40;
constexpr int kStartTimeoutMs = 20000;

pid_t serverPid = 0;

void stopServer()
{
    if (serverPid > 0) {
        kill(serverPid, SIGTERM);
        waitpid(serverPid, nullptr, 0);
        serverPid = 0;
    }
}

[[noreturn]] void runServer(pid_t testPid, const sigset_t &mask, int display, const std::vector<std::string> &arguments)
{
    endWithTest(testPid);
    // An X server that finds SIGUSR1 ignored sends it to its parent once it
    // accepts connections.
    std::signal(SIGUSR1, SIG_IGN);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    const std::string name = ":" + std::to_string(display);
    std::vector<char *> argv{const_cast<char *>("Xvfb"), const_cast<char *>(name.c_str()),
                             const_cast<char *>("-nolisten"), const_cast<char *>("tcp")};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execvp("Xvfb", argv.data());
    std::perror("cannot start Xvfb");
    _exit(2);
}

enum class Outcome { Ready, Ended, TimedOut };

// Waits for the server's SIGUSR1 (blocked in this thread) or its end: an
// X server that finds the display's lock held by a live server ends at once.
Outcome awaitServer(pid_t pid, const sigset_t &usr1)
{
    const timespec step{0, 50 * 1000 * 1000};
    for (int waited = 0; waited < kStartTimeoutMs; waited += 50) {
        siginfo_t info{};
        if (sigtimedwait(&usr1, &info, &step) == SIGUSR1 && info.si_pid == pid)
            return Outcome::Ready;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Outcome::Ended;
    }
    return Outcome::TimedOut;
}

} // namespace

void startXvfb(const std::vector<std::string> &arguments)
{
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &usr1, &previous);

    const pid_t testPid = getpid();
    const int offset = int(testPid % kDisplays);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int display = kFirstDisplay + (offset + attempt) % kDisplays;
        const pid_t pid = fork();
        if (pid < 0)
            break;
        if (pid == 0)
            runServer(testPid, previous, display, arguments);
        const Outcome outcome = awaitServer(pid, usr1);
        if (outcome == Outcome::Ended)
            continue;
        if (outcome == Outcome::TimedOut) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        serverPid = pid;
        // A server that resets when its last client goes notifies again.
        std::signal(SIGUSR1, SIG_IGN);
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        std::atexit(stopServer);
        return;
    }
    std::fprintf(stderr, "no private X server\n");
    _exit(2);
}

} // namespace CastwellTest
