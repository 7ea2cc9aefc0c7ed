#pragma once

// A decoded Vidrel frame travelling through libwebrtc. Private to the media
// engine (includes libwebrtc).

#include "vidrel/VideoDataFrame.h"

#include "api/video/video_frame_buffer.h"

#include <memory>

namespace cwrtc {

// Lets a Vidrel frame pass through libwebrtc to the renderer without a copy;
// toVidrelFrame recognises it by its type code and hands on the same frame.
class VideoBufferVidrel : public webrtc::VideoFrameBuffer
{
public:
    // A type code outside libwebrtc's own.
    static constexpr int kVidrelType = -255;

    explicit VideoBufferVidrel(std::shared_ptr<vidrel::VideoDataFrame> frame);

    Type type() const override;
    int width() const override;
    int height() const override;
    // A copy in I420, for consumers other than the renderer (an encoder);
    // null when the frame has no pixels.
    rtc::scoped_refptr<webrtc::I420BufferInterface> ToI420() override;

    std::shared_ptr<vidrel::VideoDataFrame> frame() const;

private:
    const std::shared_ptr<vidrel::VideoDataFrame> m_frame;
    const int m_width;
    const int m_height;
};

} // namespace cwrtc
