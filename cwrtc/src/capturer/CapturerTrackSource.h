#pragma once

// The video track source over one capturer. Private to the media engine
// (includes libwebrtc).

#include <cwrtc/VideoDevice.h>

#include "api/scoped_refptr.h"
#include "modules/video_capture/video_capture.h"
#include "pc/video_track_source.h"

namespace cwrtc {

class VcmCapturer;
class VideoCapturerListener;
class WebRTCCore;

// What the engine core turns into a video track: sinks added to the track
// reach the capturer. Capture starts in the factory and ends when the last
// reference goes (or with Stop). The factories run on the engine's worker
// thread or on the discovery thread.
class CapturerTrackSource : public webrtc::VideoTrackSource
{
public:
    // The first camera that opens (the device the engine names is not used).
    static rtc::scoped_refptr<CapturerTrackSource> Create();
    static rtc::scoped_refptr<CapturerTrackSource> CreateDesktop(const VideoDevice &device);
    static rtc::scoped_refptr<CapturerTrackSource> CreateWindow(const VideoDevice &device);
    static rtc::scoped_refptr<CapturerTrackSource> CreateActiveDisplay();

    // Gives the engine core one factory per source kind; called once the core
    // is initialised (by the engine's start-up, and by tests).
    static void registerFactories(WebRTCCore *core);

    // Adds a listener of the capture module (the engine's own modules only;
    // a camera ignores it). Each call sharing the source adds its own.
    void SetListener(VideoCapturerListener *listener);
    // Forgets that listener, leaving the others.
    void clearListener(VideoCapturerListener *listener);
    // The engine's source behind a track (through libwebrtc's proxy), or null
    // for other sources.
    static CapturerTrackSource *fromTrackSource(webrtc::VideoTrackSourceInterface *source);
    void Stop();
    webrtc::VideoCaptureModule *captureModule() const;
    // libwebrtc's encoder asks for a frame of what is shown now (a key frame
    // on a still screen); any thread.
    void RequestRefreshFrame() override;

    ~CapturerTrackSource() override;

protected:
    explicit CapturerTrackSource(VcmCapturer *capturer);

    rtc::VideoSourceInterface<webrtc::VideoFrame> *source() override;

private:
    VcmCapturer *const m_capturer;
};

} // namespace cwrtc
