#pragma once

// Base of the engine's own capture modules. Private to the media engine
// (includes libwebrtc).

#include "modules/video_capture/video_capture_impl.h"

#include <atomic>

namespace cwrtc {

class VideoCapturerListener;

class BaseVideoCaptureImpl : public webrtc::videocapturemodule::VideoCaptureImpl
{
public:
    // Longest device id that is kept; a longer one leaves the module without one.
    static constexpr size_t kMaxDeviceIdLength = 1024;

    explicit BaseVideoCaptureImpl(const char *deviceUniqueId);

    // Not owned; may be set at any time, from any thread.
    virtual void SetListener(VideoCapturerListener *listener);
    // Forgets listener unless another one was set meanwhile (its owner goes).
    void clearListener(VideoCapturerListener *listener);

protected:
    VideoCapturerListener *listener() const { return m_listener.load(); }

private:
    std::atomic<VideoCapturerListener *> m_listener{nullptr};
};

} // namespace cwrtc
