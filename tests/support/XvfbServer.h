#pragma once

#include <string>
#include <vector>

namespace CastwellTest {

// Starts Xvfb (no TCP) with the given further arguments on a display no
// other X server holds, waits until it accepts connections, points DISPLAY at
// it and stops it by its pid when the program exits. Call first in main,
// while the program has one thread. Exits when no server comes up.
//
// The display is named, never chosen by Xvfb itself (-displayfd): such a
// server takes no lock file, and inside a private network namespace it finds
// every display free, so tests starting at once took the same number and
// their servers tripped over each other's keymap files. A named display is
// claimed by its lock file in /tmp, which every namespace shares.
void startXvfb(const std::vector<std::string> &arguments);

} // namespace CastwellTest
