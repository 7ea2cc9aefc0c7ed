#pragma once

// Frame conversion between libwebrtc and Vidrel. Private to the media engine
// (includes libwebrtc).

#include "vidrel/VideoDataFrame.h"

#include "api/video/video_frame.h"

#include <memory>

namespace cwrtc {

// A Vidrel frame showing the libwebrtc frame: the very frame a VideoBufferVidrel
// carries, a copy of an I420 buffer, or a copy of a native buffer's I420 form.
// Empty for other buffer types. Any thread.
std::shared_ptr<vidrel::VideoDataFrame> toVidrelFrame(const webrtc::VideoFrame &frame);

// The libwebrtc rotation in degrees: 0, 90, 180 or 270.
int rotationDegrees(webrtc::VideoRotation rotation);

} // namespace cwrtc
