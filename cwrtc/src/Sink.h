#pragma once

// Base of the renderer sinks that receive decoded video. Private to the media
// engine (includes libwebrtc).

#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

namespace cwrtc {

// Ignores every frame; renderer sinks override OnFrame. Called on libwebrtc's
// decoding threads.
class Sink : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    void OnFrame(const webrtc::VideoFrame &) override {}
    void OnDiscardedFrame() override {}
};

} // namespace cwrtc
