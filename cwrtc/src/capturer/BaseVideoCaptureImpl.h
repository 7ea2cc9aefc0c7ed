#pragma once

// Base of the engine's own capture modules. Private to the media engine
// (includes libwebrtc).

#include "modules/video_capture/video_capture_impl.h"

#include <functional>
#include <mutex>
#include <vector>

namespace cwrtc {

class VideoCapturerListener;

class BaseVideoCaptureImpl : public webrtc::videocapturemodule::VideoCaptureImpl
{
public:
    // Longest device id that is kept; a longer one leaves the module without one.
    static constexpr size_t kMaxDeviceIdLength = 1024;

    explicit BaseVideoCaptureImpl(const char *deviceUniqueId);

    // Adds listener to those told about this module's source (not owned;
    // null is ignored); any thread. A module shared by several calls tells
    // each call's listener.
    virtual void SetListener(VideoCapturerListener *listener);
    // Forgets that listener; once this returns it is not called any more.
    void clearListener(VideoCapturerListener *listener);

protected:
    // Calls tell with each listener, on the capture thread, holding the list
    // so that no listener goes while it is being told.
    void forEachListener(const std::function<void(VideoCapturerListener &)> &tell) const;

private:
    mutable std::mutex m_listenersMutex;
    std::vector<VideoCapturerListener *> m_listeners;
};

} // namespace cwrtc
