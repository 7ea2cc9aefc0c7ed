/*
 * Keeps a copy of each frame handed to the decoder callback, under a mutex so that decoding and
 * reading may happen on different threads.
 */
#pragma once

// Collects what a decoder delivers.

#include "api/video/video_frame.h"
#include "modules/video_coding/include/video_codec_interface.h"

#include <mutex>
#include <vector>

namespace CastwellTest {

class DecodedFrames : public webrtc::DecodedImageCallback
{
public:
    int32_t Decoded(webrtc::VideoFrame &frame) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        return 0;
    }

    std::vector<webrtc::VideoFrame> frames() const
    {
        // Copies the list under the lock; later frames don't change it.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<webrtc::VideoFrame> m_frames;
};

} // namespace CastwellTest
