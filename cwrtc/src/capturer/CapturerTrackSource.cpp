/*
 * Makes video track sources out of capturers and offers them to the core. The Create functions go
 * through the devices of their kind and keep the first capturer that opens; registerFactories ties
 * them to the core's source types, so that a request ends in a new source. A source owns its
 * capturer, lets sinks attach to it, and reaches the capture module beneath it to set listeners.
 */
#include "CapturerTrackSource.h"

#include "ActiveDisplayDeviceInfo.h"
#include "ActiveDisplayVcmCapturer.h"
#include "BaseVideoCaptureImpl.h"
#include "CameraVcmCapturer.h"
#include "DesktopDeviceInfo.h"
#include "DesktopVcmCapturer.h"
#include "WebRTCCore.h"
#include "WindowDeviceInfo.h"
#include "WindowVcmCapturer.h"

#include "modules/video_capture/video_capture_factory.h"
#include "pc/video_track_source_proxy.h"
#include "rtc_base/ref_counted_object.h"

#include <memory>

namespace cwrtc {

namespace {

constexpr size_t kCameraFps = 30;
constexpr size_t kWindowFps = 30;
constexpr size_t kActiveDisplayFps = 30;

// Tries the indexes from 0 up and stops at the first success: if device 0 fails and device 1
// opens, device 2 is not tried. The result is null when there are no devices or none opens.
template <typename MakeCapturer>
rtc::scoped_refptr<CapturerTrackSource> firstThatOpens(uint32_t deviceCount, MakeCapturer makeCapturer)
{
    for (uint32_t index = 0; index < deviceCount; ++index) {
        // makeCapturer hands over ownership; the track source made here deletes the capturer in
        // its destructor.
        if (VcmCapturer *capturer = makeCapturer(index))
            return rtc::scoped_refptr<CapturerTrackSource>(
                new rtc::RefCountedObject<CapturerTrackSource>(capturer));
    }
    return nullptr;
}

// Packs a request into the form the desktop and window capturers take. The camera and
// relayed-video factories ignore their request and do not come through here.
VideoDevice deviceFor(const VideoSourceRequest &request)
{
    VideoDevice device(request.name, request.uniqueId, {});
    device.setScreenId(request.screenId);
    device.setWindowId(request.windowId);
    Capability capability;
    capability.setWidth(request.width);
    capability.setHeight(request.height);
    capability.setMaxFps(request.maxFps);
    device.setCapability(capability);
    return device;
}

rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> asTrackSource(rtc::scoped_refptr<CapturerTrackSource> source)
{
    // Takes a reference of its own before the argument drops its one; a null source stays null.
    return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(source.get());
}

} // namespace

// The false tells libwebrtc that this is a local source, not a remote one.
CapturerTrackSource::CapturerTrackSource(VcmCapturer *capturer)
    : webrtc::VideoTrackSource(false)
    , m_capturer(capturer)
{
}

CapturerTrackSource::~CapturerTrackSource()
{
    // Capturing is stopped while the capturer still exists, and only then is it deleted.
    Stop();
    delete m_capturer;
}

rtc::scoped_refptr<CapturerTrackSource> CapturerTrackSource::Create()
{
    std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(webrtc::VideoCaptureFactory::CreateDeviceInfo());
    if (!info)
        return nullptr;
    return firstThatOpens(info->NumberOfDevices(),
                          [](uint32_t index) { return CameraVcmCapturer::Create(kCameraFps, index); });
}

rtc::scoped_refptr<CapturerTrackSource> CapturerTrackSource::CreateDesktop(const VideoDevice &device)
{
    DesktopDeviceInfo info;
    // A negative rate is raised to 0 first, since size_t would turn -1 into a huge number.
    const size_t fps = size_t(std::max(0, WebRTCCore::instance()->maxFps()));
    // Holding device by reference is enough, because firstThatOpens is done with the lambda before
    // it returns.
    return firstThatOpens(info.NumberOfDevices(), [fps, &device](uint32_t index) {
        return DesktopVcmCapturer::Create(fps, index, device);
    });
}

rtc::scoped_refptr<CapturerTrackSource> CapturerTrackSource::CreateWindow(const VideoDevice &device)
{
    WindowDeviceInfo info;
    return firstThatOpens(info.NumberOfDevices(), [&device](uint32_t index) {
        return WindowVcmCapturer::Create(kWindowFps, index, device);
    });
}

rtc::scoped_refptr<CapturerTrackSource> CapturerTrackSource::CreateActiveDisplay()
{
    ActiveDisplayDeviceInfo info;
    // Index 0 is the relayed screen, so the relayed camera at index 1 is used only when the screen
    // device does not open.
    return firstThatOpens(info.NumberOfDevices(),
                          [](uint32_t index) { return ActiveDisplayVcmCapturer::Create(kActiveDisplayFps, index); });
}

void CapturerTrackSource::registerFactories(WebRTCCore *core)
{
    if (!core)
        return;
    // The capturer is opened when the core calls the factory, not at registration.
    core->setVideoSourceFactory(WebRTCCore::Camera, [](const VideoSourceRequest &) { return asTrackSource(Create()); });
    core->setVideoSourceFactory(WebRTCCore::Desktop, [](const VideoSourceRequest &request) {
        return asTrackSource(CreateDesktop(deviceFor(request)));
    });
    core->setVideoSourceFactory(WebRTCCore::Window, [](const VideoSourceRequest &request) {
        return asTrackSource(CreateWindow(deviceFor(request)));
    });
    core->setVideoSourceFactory(WebRTCCore::ActiveDisplay,
                                [](const VideoSourceRequest &) { return asTrackSource(CreateActiveDisplay()); });
}

void CapturerTrackSource::SetListener(VideoCapturerListener *listener)
{
    // The cast gives null for a module that does not derive from BaseVideoCaptureImpl, such as
    // libwebrtc's own camera module, and the call then does nothing.
    if (auto *module = dynamic_cast<BaseVideoCaptureImpl *>(captureModule()))
        module->SetListener(listener);
}

void CapturerTrackSource::clearListener(VideoCapturerListener *listener)
{
    if (auto *module = dynamic_cast<BaseVideoCaptureImpl *>(captureModule()))
        module->clearListener(listener);
}

CapturerTrackSource *CapturerTrackSource::fromTrackSource(webrtc::VideoTrackSourceInterface *source)
{
    // libwebrtc may wrap a source in a proxy that passes calls to the right thread. The proxy is
    // not a CapturerTrackSource, so the cast below needs the object inside it. A null or foreign
    // source gives null, and the returned pointer adds no reference.
    if (auto *proxy = dynamic_cast<webrtc::VideoTrackSourceProxy *>(source))
        source = proxy->internal();
    return dynamic_cast<CapturerTrackSource *>(source);
}

void CapturerTrackSource::Stop()
{
    if (m_capturer)
        m_capturer->Stop();
}

void CapturerTrackSource::RequestRefreshFrame()
{
    if (m_capturer)
        m_capturer->RequestRefreshFrame();
}

// Borrowed from the capturer, so it must not be used after this source is gone.
webrtc::VideoCaptureModule *CapturerTrackSource::captureModule() const
{
    return m_capturer ? m_capturer->module() : nullptr;
}

// The base class attaches sinks to what is returned here, so frames go from the capturer to them
// directly.
rtc::VideoSourceInterface<webrtc::VideoFrame> *CapturerTrackSource::source()
{
    return m_capturer;
}

} // namespace cwrtc
