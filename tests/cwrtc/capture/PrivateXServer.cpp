/*
 * Gives a capture test one Xvfb screen of known size.
 */
#include "PrivateXServer.h"

#include "XvfbServer.h"

namespace CaptureTest {

void startPrivateXServer()
{
    CastwellTest::startXvfb({"-screen", "0", "1280x1024x24"});
}

} // namespace CaptureTest
