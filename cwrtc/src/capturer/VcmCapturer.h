#pragma once

// A capture module's frames fanned out to sinks. Private to the media engine
// (includes libwebrtc).

#include "api/scoped_refptr.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "api/video/video_source_interface.h"
#include "api/video_track_source_constraints.h"
#include "modules/video_capture/video_capture.h"
#include "modules/video_capture/video_capture_defines.h"

#include <QList>
#include <QMutex>

#include <atomic>

namespace cwrtc {

// Owns one libwebrtc capture module, is its data callback and passes every
// frame to the listed sinks, in order, on the module's capture thread and
// under the sink lock: a sink removed with RemoveSink gets no frame afterwards.
// The subclasses open the module of their kind (Init).
class VcmCapturer : public rtc::VideoSourceInterface<webrtc::VideoFrame>,
                    public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    ~VcmCapturer() override;

    // A sink is listed once; the wants are not used. A new sink is told the
    // source's constraints (if it has any) and gets a picture soon, even from
    // a source that sends only changes.
    void AddOrUpdateSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink, const rtc::VideoSinkWants &wants) override;
    void RemoveSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink) override;
    // A consumer (the encoder, for a key frame or its idle refresh) wants a
    // frame of what is shown now; passed on to the module. Any thread.
    void RequestRefreshFrame() override;
    // The module's data callback.
    void OnFrame(const webrtc::VideoFrame &frame) override;

    // Stops the module's capture; later frames are dropped. Idempotent.
    void Stop();
    webrtc::VideoCaptureModule *module() const { return m_module.get(); }

protected:
    VcmCapturer() = default;

    // The common opening steps: name the device of index, open its module
    // with makeModule, register as its callback, take the device's capability
    // 0 with adjust applied (and the I420 video type), start capture. On
    // failure the module is released and false returned.
    template <typename DeviceInfo, typename MakeModule, typename Adjust>
    bool open(DeviceInfo &info, size_t index, const char *signature, bool reportNames, MakeModule makeModule,
              Adjust adjust);
    void releaseModule();
    // The frame rates every sink is told, now and when it is added. A source
    // with a minimum of 0 sends frames only when its picture changes, which
    // lets libwebrtc's encoder repeat the last frame instead of expecting a
    // steady rate. Before frames flow (in Init).
    void setConstraints(const webrtc::VideoTrackSourceConstraints &constraints);

    rtc::scoped_refptr<webrtc::VideoCaptureModule> m_module;
    webrtc::VideoCaptureCapability m_capability;

private:
    QList<rtc::VideoSinkInterface<webrtc::VideoFrame> *> m_sinks;
    QMutex m_lock;
    absl::optional<webrtc::VideoTrackSourceConstraints> m_constraints;
    std::atomic<bool> m_stopped{false};
};

} // namespace cwrtc

#include "VcmCapturerOpen.h"
