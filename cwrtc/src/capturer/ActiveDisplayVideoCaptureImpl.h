#pragma once

// Pseudo camera for relayed video. Private to the media engine (includes libwebrtc).

#include "BaseVideoCaptureImpl.h"

#include "vidrel/AVDataFrame.h"
#include "vidrel/VideoDataFrame.h"

#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "rtc_base/event.h"
#include "rtc_base/platform_thread.h"
#include "rtc_base/synchronization/mutex.h"

#include <QObject>

#include <deque>
#include <memory>

namespace cwrtc {

// A capture module whose frames are pushed in (through its libwebrtc sink or
// onFrameReceived) instead of captured, so that a received picture can be
// sent on as if it came from a camera and be encoded afresh. A small bounded
// queue decouples the pushing thread from the module's "CaptureThread", which
// hands each frame to libwebrtc as I420 (or YV12).
class ActiveDisplayVideoCaptureImpl : public QObject,
                                      public BaseVideoCaptureImpl,
                                      public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
    Q_OBJECT

public:
    // At most this many frames wait when a new one arrives; older ones are dropped.
    static constexpr size_t kMaxWaitingFrames = 5;
    static constexpr int kWaitTimeMs = 500;

    explicit ActiveDisplayVideoCaptureImpl(const char *deviceUniqueId, QObject *parent = nullptr);
    ~ActiveDisplayVideoCaptureImpl() override;

    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override;

    // The libwebrtc producer's entry, on its thread.
    void OnFrame(const webrtc::VideoFrame &frame) override;

public Q_SLOTS:
    // Queues a Vidrel frame (I420, IYUV, YV12 or NV12) turned by orientation
    // degrees; runs on the calling thread. Frames pushed while not capturing
    // are dropped.
    void onFrameReceived(std::shared_ptr<vidrel::AVDataFrame> frame, int orientation);

private:
    struct QueuedFrame
    {
        std::shared_ptr<vidrel::VideoDataFrame> frame;
        int orientation = 0;
    };

    void captureLoop();
    void deliverCurrentFrame(int maxFps);

    mutable webrtc::Mutex m_stateLock;
    webrtc::Mutex m_queueLock;
    bool m_capturing = false;
    int m_width = -1;
    int m_height = -1;
    int m_maxFps = 15;
    webrtc::VideoType m_videoType = webrtc::VideoType::kI420;
    std::deque<QueuedFrame> m_queue;
    rtc::Event m_frameEvent;
    std::shared_ptr<vidrel::VideoDataFrame> m_currentFrame;
    int m_currentOrientation = 0;
    rtc::PlatformThread m_captureThread;
};

} // namespace cwrtc
