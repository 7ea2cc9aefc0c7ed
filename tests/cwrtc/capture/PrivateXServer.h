#pragma once

// Capture tests look at what is on the screen, so each test program gets an X
// server of its own: windows of tests running in parallel on the shared
// display would otherwise show up in (and cover parts of) its pictures.

namespace CaptureTest {

// Starts Xvfb (1280 x 1024, no TCP) on a free display, points DISPLAY at it
// and stops it when the program exits. Call first in main. Exits when no
// server can be started.
void startPrivateXServer();

} // namespace CaptureTest
