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

    // The consumer of the frames (libwebrtc's own IncomingFrame path and
    // deliverFrame both reach it); once DeRegister returns no frame reaches
    // the old one. Any thread.
    void RegisterCaptureDataCallback(rtc::VideoSinkInterface<webrtc::VideoFrame> *dataCallback) override;
    void DeRegisterCaptureDataCallback() override;

    // Asks for a frame of what the source shows now, even if nothing changed
    // since the last one (a new consumer, a key frame for a receiver). Any
    // thread; modules that deliver every frame anyway ignore it.
    virtual void requestRefreshFrame() {}

protected:
    // Calls tell with each listener, on the capture thread, holding the list
    // so that no listener goes while it is being told.
    void forEachListener(const std::function<void(VideoCapturerListener &)> &tell) const;
    // Hands a finished frame to the consumer, on the capture thread, without
    // the conversion IncomingFrame makes.
    void deliverFrame(const webrtc::VideoFrame &frame);

private:
    mutable std::mutex m_listenersMutex;
    std::vector<VideoCapturerListener *> m_listeners;
    // Held while a frame is delivered, so that DeRegister waits for it.
    std::mutex m_dataCallbackMutex;
    rtc::VideoSinkInterface<webrtc::VideoFrame> *m_dataCallback = nullptr;
};

} // namespace cwrtc
