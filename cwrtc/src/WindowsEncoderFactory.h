#pragma once

#include "EncoderFactory.h"

namespace cwrtc {

// The program's encoders.
class WindowsEncoderFactory : public EncoderFactory
{
public:
    std::unique_ptr<webrtc::VideoEncoderFactory> createVideoEncoderFactory() override;
};

} // namespace cwrtc
