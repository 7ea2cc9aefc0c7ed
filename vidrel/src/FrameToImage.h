#pragma once

#include <QImage>

namespace vidrel {

class VideoDataFrame;

// The frame's picture as an opaque RGB image (QImage::Format_RGB32), read as
// limited-range BT.601 YUV, the colour space of camera and WebRTC video.
// A null image when the frame has no pixels. Safe on any thread.
QImage frameToImage(const VideoDataFrame &frame);

} // namespace vidrel
