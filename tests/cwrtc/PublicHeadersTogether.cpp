// The client layer's view of the media engine: every public header in one
// translation unit, built without libwebrtc. Failing to compile here means a
// public header has started to need the engine's insides.

#if defined(DCHECK_ALWAYS_ON) || defined(QT_NO_KEYWORDS)
#error "The public headers are checked without libwebrtc's defines"
#endif
#if __has_include("api/video/video_frame.h") || __has_include("Peer.h")
#error "The public headers are checked without libwebrtc's or the engine's private include folders"
#endif

#include <cwrtc/AudioDevice.h>
#include <cwrtc/AudioManager.h>
#include <cwrtc/CWRtc.h>
#include <cwrtc/Call.h>
#include <cwrtc/CameraManager.h>
#include <cwrtc/Capability.h>
#include <cwrtc/CaptureSource.h>
#include <cwrtc/CaptureSourcesManager.h>
#include <cwrtc/CaptureSourcesModel.h>
#include <cwrtc/IceServers.h>
#include <cwrtc/Proxy.h>
#include <cwrtc/ProxyConfig.h>
#include <cwrtc/SignalingInterface.h>
#include <cwrtc/TrackConfig.h>
#include <cwrtc/VideoDevice.h>
#include <cwrtc/VideoSource.h>

namespace {

// What the client layer does with them: a renderer's video source goes to a
// call and to the camera without any libwebrtc type in sight.
[[maybe_unused]] void handSourceAround(cwrtc::Call &call, cwrtc::VideoSource *source)
{
    const cwrtc::TrackConfig camera(cwrtc::TrackConfig::Camera, QStringLiteral("camera"));
    call.addSink(camera, source);
    call.removeSink(camera, source);
    cwrtc::CameraManager::instance()->addSink(source);
    cwrtc::CameraManager::instance()->removeSink(source);
    call.requestLocalStats();
}

} // namespace
