#pragma once

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace CastwellTest {

// For a helper process a test forks (an X server of its own): call in the
// child, between fork and exec, with the test's pid from before the fork.
// The child then goes with the test even when the test cannot run its exit
// handlers (a sanitizer report ends it with _exit). Left behind, it would
// keep the test's output open, and CTest would wait for it until the
// time-out instead of reporting the failure. Ends the child at once when the
// test has already gone.
inline void endWithTest(pid_t testPid)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != testPid)
        _exit(2);
}

} // namespace CastwellTest
