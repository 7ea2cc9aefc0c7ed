/*
 * Runs one shared camera and fans its frames out to a list of sinks. Adding a sink while there is
 * no track creates the track, and removing the last sink releases it. The sink list outlives the
 * track: stopping detaches the sinks but keeps them listed, so a device switch is a stop followed
 * by a create that attaches them all again. Attaching and detaching on the track is posted to the
 * WebRTC worker thread with a time limit. The mutex guards the current device alone, not the
 * device or sink lists.
 */
#include <cwrtc/CameraManager.h>

#include <cwrtc/VideoSource.h>

#include "AsyncWithTimeout.h"
#include "CameraDeviceInfo.h"
#include "Sink.h"
#include "VideoSourceRequest.h"
#include "WebRTCCore.h"

#include "api/media_stream_interface.h"
#include "api/scoped_refptr.h"

#include <QDebug>
#include <QMutexLocker>

#include <memory>

namespace cwrtc {

struct CameraManager::CameraSource
{
    // Null while no camera is open; attaching, detaching and addSink all test this to decide what
    // to do.
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> track;
};

namespace {

constexpr int kWorkerWaitMs = 5000;
constexpr int kNameSize = 256;
// The limits are inclusive: 1920x1080 at 30 fps is kept, while 60 fps or a width of 2560 is
// dropped. Small sizes have no lower bound.
constexpr int kMinFps = 15;
constexpr int kMaxFps = 30;
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;

QMap<QString, Capability> capabilitiesOf(webrtc::VideoCaptureModule::DeviceInfo &info, const char *uniqueId)
{
    QMap<QString, Capability> capabilities;
    const int32_t count = info.NumberOfCapabilities(uniqueId);
    // A negative count signals an error; the device is then still listed, but with no
    // capabilities.
    if (count < 0) {
        qWarning() << "Error getting number of capabilities.";
        return capabilities;
    }
    for (int32_t i = 0; i < count; ++i) {
        webrtc::VideoCaptureCapability capability;
        if (info.GetCapability(uniqueId, static_cast<uint32_t>(i), capability) != 0)
            continue;
        if (capability.maxFPS < kMinFps || capability.maxFPS > kMaxFps || capability.width > kMaxWidth
            || capability.height > kMaxHeight)
            continue;
        const QString label = QStringLiteral("%1x%2").arg(capability.width).arg(capability.height);
        // Formats of one size share a key, so the last one reported wins: 1280x720 at 15 fps
        // followed by 1280x720 at 30 fps leaves only the 30 fps entry.
        capabilities.insert(label, Capability(label, capability));
    }
    return capabilities;
}

} // namespace

CameraManager *CameraManager::instance()
{
    static CameraManager manager;
    return &manager;
}

CameraManager::CameraManager()
    : m_cameraSource(std::make_unique<CameraSource>())
    , m_core(WebRTCCore::instance())
    , m_id(QUuid::createUuid())
{
}

CameraManager::~CameraManager()
{
    m_devices.clear();
    // Has to come before the list is cleared, because detaching walks m_sinks to find what to
    // remove from the track.
    detachAllSinks();
    qDebug() << "Will clear sinks list. Current size: " << m_sinks.size();
    m_sinks.clear();
    qDebug() << "Sinks cleared. New sinks list size: " << m_sinks.size();
    stop();
    // stop() leaves the track alone when there is no worker thread, so this releases it in that
    // case.
    m_cameraSource->track = nullptr;
}

void CameraManager::refreshDevices()
{
    m_devices.clear();
    auto info = std::make_unique<CameraDeviceInfo>();
    const uint32_t count = info->NumberOfDevices();
    for (uint32_t index = 0; index < count; ++index) {
        char name[kNameSize] = {};
        char uniqueId[kNameSize] = {};
        // A device whose name cannot be read is skipped, and the rest are still listed.
        if (info->GetDeviceName(index, name, kNameSize, uniqueId, kNameSize, nullptr, 0) == -1)
            continue;
        const QMap<QString, Capability> capabilities = capabilitiesOf(*info, uniqueId);
        qDebug() << "Adding new device to the devices list. Current size: " << m_devices.size();
        m_devices.append(VideoDevice(QString::fromUtf8(name), QString::fromUtf8(uniqueId), capabilities));
        qDebug() << "New devices list size: " << m_devices.size();
    }
    QMutexLocker locker(&m_deviceMutex);
    // The first device becomes the default only while none is chosen. An earlier choice is kept,
    // even if the new list no longer holds it.
    if (m_currentDevice.name().isEmpty() && !m_devices.isEmpty()) {
        m_currentDevice = m_devices.first();
        qDebug() << "New current device: " << m_currentDevice.name();
    }
}

QList<VideoDevice> CameraManager::devices() const
{
    return m_devices;
}

VideoDevice CameraManager::currentDevice() const
{
    QMutexLocker locker(&m_deviceMutex);
    return m_currentDevice;
}

QUuid CameraManager::id() const
{
    return m_id;
}

void CameraManager::setCurrentDevice(const VideoDevice &device)
{
    qDebug() << "Device: " << device.name();
    if (!m_devices.contains(device)) {
        qDebug() << "Couldn't set device because it's not in the list.";
        return;
    }
    {
        // The lock ends with this block because createCapturer() takes the same mutex again
        // through currentDevice().
        QMutexLocker locker(&m_deviceMutex);
        m_currentDevice = device;
        const QMap<QString, Capability> capabilities = m_currentDevice.capabilities();
        if (!capabilities.isEmpty() && m_currentDevice.capability().name().isEmpty())
            m_currentDevice.setCapability(capabilities.last());
    }
    // The old track is let go before the new one is requested; the sinks stay in m_sinks and
    // createCapturer() attaches them to the new track.
    stop();
    createCapturer();
}

void CameraManager::createCapturer()
{
    const VideoDevice device = currentDevice();
    VideoSourceRequest request;
    request.uniqueId = device.uniqueId();
    request.name = device.name();
    m_cameraSource->track = m_core->createCameraSource(request);
    attachAllSinks();
    Q_EMIT started();
}

void CameraManager::stop()
{
    // Needs the track, so it must run before the release below.
    detachAllSinks();
    if (rtc::Thread *worker = m_core->workerThread()) {
        asyncWithTimeout(worker, [this] { m_cameraSource->track = nullptr; }, kWorkerWaitMs);
    }
    Q_EMIT stopped();
}

void CameraManager::attachAllSinks()
{
    if (!m_cameraSource->track) {
        qWarning() << "The CameraSource is NULL";
        return;
    }
    for (rtc::VideoSinkInterface<webrtc::VideoFrame> *sink : qAsConst(m_sinks))
        attachSink(sink);
}

void CameraManager::detachAllSinks()
{
    if (!m_cameraSource->track) {
        qWarning() << "The CameraSource is NULL";
        return;
    }
    for (rtc::VideoSinkInterface<webrtc::VideoFrame> *sink : qAsConst(m_sinks))
        detachSink(sink);
}

void CameraManager::attachSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    rtc::Thread *worker = m_core->workerThread();
    if (sink && m_cameraSource->track && worker)
        asyncWithTimeout(worker, [this, sink] { m_cameraSource->track->AddOrUpdateSink(sink, rtc::VideoSinkWants()); },
                         kWorkerWaitMs);
}

void CameraManager::detachSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    rtc::Thread *worker = m_core->workerThread();
    if (sink && m_cameraSource->track && worker)
        asyncWithTimeout(worker, [this, sink] { m_cameraSource->track->RemoveSink(sink); }, kWorkerWaitMs);
}

void CameraManager::addSink(VideoSource *source)
{
    if (source)
        addSink(source->sink());
}

void CameraManager::removeSink(VideoSource *source)
{
    if (source)
        removeSink(source->sink());
}

void CameraManager::addSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    if (!sink)
        return;
    // createCapturer() attaches just the sinks already listed. The new one is not among them yet,
    // which is why it is attached separately afterwards.
    if (!m_cameraSource->track)
        createCapturer();
    attachSink(sink);
    // A sink added twice has its wants refreshed on the track but keeps a single list entry.
    if (m_sinks.contains(sink))
        return;
    qDebug() << "Adding video source to the sinks list. Current size: " << m_sinks.size();
    m_sinks.append(sink);
    qDebug() << "New sinks list size: " << m_sinks.size();
}

void CameraManager::removeSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    if (!sink)
        return;
    // Detached while the caller's sink still exists, so the track does not go on delivering frames
    // to it after removal.
    detachSink(sink);
    qDebug() << "Removing video source from the sinks list. Current size: " << m_sinks.size();
    m_sinks.removeAll(sink);
    qDebug() << "New sinks list size: " << m_sinks.size();
    if (m_sinks.isEmpty())
        stop();
}

} // namespace cwrtc
