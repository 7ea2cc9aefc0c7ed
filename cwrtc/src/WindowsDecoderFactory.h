#pragma once

#include "DecoderFactory.h"

namespace cwrtc {

// The program's decoders: hardware first with software fall-back.
class WindowsDecoderFactory : public DecoderFactory
{
public:
    std::unique_ptr<webrtc::VideoDecoderFactory> createVideoDecoderFactory() override;
};

} // namespace cwrtc
