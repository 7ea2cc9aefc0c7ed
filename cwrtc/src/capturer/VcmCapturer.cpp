/*
 * Passes the frames of one capture module on to a list of sinks. The list and the constraints are
 * shared between calling threads and the capture thread under m_lock, while m_stopped is an atomic
 * that OnFrame reads before it takes the lock. Stop ends capture but keeps the module;
 * releaseModule also unregisters and drops it.
 */
#include "VcmCapturer.h"

#include "BaseVideoCaptureImpl.h"

#include <QMutexLocker>

namespace cwrtc {

VcmCapturer::~VcmCapturer()
{
    {
        // Waits for a frame being delivered; a later one finds no sinks.
        QMutexLocker locker(&m_lock);
        m_sinks.clear();
    }
    m_stopped = true;
    if (m_module) {
        m_module->DeRegisterCaptureDataCallback();
        m_module = nullptr;
    }
}

void VcmCapturer::releaseModule()
{
    if (!m_module)
        return;
    m_module->StopCapture();
    m_module->DeRegisterCaptureDataCallback();
    m_module = nullptr;
}

void VcmCapturer::AddOrUpdateSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink, const rtc::VideoSinkWants &)
{
    {
        QMutexLocker locker(&m_lock);
        if (!sink || m_sinks.contains(sink))
            return;
        m_sinks.append(sink);
        if (m_constraints)
            sink->OnConstraintsChanged(*m_constraints);
    }
    // Called with m_lock released, because QMutex is not recursive and a frame delivered from
    // inside the request would block in OnFrame.
    RequestRefreshFrame();
}

void VcmCapturer::RequestRefreshFrame()
{
    // The cast is null for an absent module or one of another type, and the request is then
    // dropped.
    if (auto *module = dynamic_cast<BaseVideoCaptureImpl *>(m_module.get()))
        module->requestRefreshFrame();
}

void VcmCapturer::setConstraints(const webrtc::VideoTrackSourceConstraints &constraints)
{
    QMutexLocker locker(&m_lock);
    m_constraints = constraints;
    for (rtc::VideoSinkInterface<webrtc::VideoFrame> *sink : qAsConst(m_sinks))
        sink->OnConstraintsChanged(constraints);
}

void VcmCapturer::RemoveSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    QMutexLocker locker(&m_lock);
    m_sinks.removeAll(sink);
}

void VcmCapturer::OnFrame(const webrtc::VideoFrame &frame)
{
    if (m_stopped)
        return;
    QMutexLocker locker(&m_lock);
    for (rtc::VideoSinkInterface<webrtc::VideoFrame> *sink : qAsConst(m_sinks))
        sink->OnFrame(frame);
}

void VcmCapturer::Stop()
{
    // The exchange lets only the first caller reach StopCapture.
    if (m_stopped.exchange(true))
        return;
    if (m_module)
        m_module->StopCapture();
}

} // namespace cwrtc
