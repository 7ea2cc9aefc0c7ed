/*
 * Each call gives the caller sole ownership of a new factory, sharing no state.
 */
#include "WindowsDecoderFactory.h"

#include "WindowsVideoDecoderFactory.h"

namespace cwrtc {

std::unique_ptr<webrtc::VideoDecoderFactory> WindowsDecoderFactory::createVideoDecoderFactory()
{
    return std::make_unique<WindowsVideoDecoderFactory>();
}

} // namespace cwrtc
