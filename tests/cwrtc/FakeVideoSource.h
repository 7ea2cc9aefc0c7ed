#pragma once

// A video track source without a capturer, for tests that need video tracks
// (and so m=video sections) without a screen or camera.

#include "media/base/video_broadcaster.h"
#include "pc/video_track_source.h"

namespace CastwellTest {

class FakeVideoSource : public webrtc::VideoTrackSource
{
public:
    FakeVideoSource()
        : webrtc::VideoTrackSource(false)
    {
    }

    rtc::VideoBroadcaster &broadcaster() { return m_broadcaster; }

protected:
    rtc::VideoSourceInterface<webrtc::VideoFrame> *source() override { return &m_broadcaster; }

private:
    rtc::VideoBroadcaster m_broadcaster;
};

} // namespace CastwellTest
