/*
 * Each call builds a separate factory and passes its ownership to the caller.
 */
#include "WindowsEncoderFactory.h"

#include "WindowsVideoEncoderFactory.h"

namespace cwrtc {

std::unique_ptr<webrtc::VideoEncoderFactory> WindowsEncoderFactory::createVideoEncoderFactory()
{
    return std::make_unique<WindowsVideoEncoderFactory>();
}

} // namespace cwrtc
