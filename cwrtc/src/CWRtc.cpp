/*
 * Gives the application one entry point that forwards to three places: calls go to CWRtcPrivate,
 * capture limits to the engine core, and camera queries to the camera manager. init prepares the
 * core before the capture factories are registered with it, and before the device lists are read.
 */
#include <cwrtc/CWRtc.h>

#include <cwrtc/AudioManager.h>
#include <cwrtc/Call.h>
#include <cwrtc/CameraManager.h>

#include "CWRtcPrivate.h"
#include "CapturerTrackSource.h"
#include "WebRTCCore.h"

#include "rtc_base/logging.h"

namespace cwrtc {

CWRtc *CWRtc::instance()
{
    static CWRtc facade;
    return &facade;
}

CWRtc::CWRtc()
{
    // The engine core is made first, so that it is destroyed after the
    // facade: the facade closes its calls while the threads still run.
    WebRTCCore::instance();
    d = new CWRtcPrivate(this);
}

CWRtc::~CWRtc()
{
    disconnect();
    // The object is also a QObject child, but deleting it here closes the calls while the facade
    // is still whole, not later in the base destructor.
    delete d;
    d = nullptr;
}

void CWRtc::init()
{
    rtc::LogMessage::LogToDebug(rtc::LS_NONE);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    CapturerTrackSource::registerFactories(core);
    CameraManager::instance()->refreshDevices();
    AudioManager::instance()->refreshDevices();
    d->followCameraManager();
}

QSharedPointer<Call> CWRtc::createCall(const QUuid &callId)
{
    return d->createCall(callId);
}

void CWRtc::closeCall(QSharedPointer<Call> call)
{
    d->closeCall(call);
}

void CWRtc::setIceServers(const IceServers &iceServers)
{
    // Reaches calls created from now on; existing calls got their servers at construction.
    d->m_iceServers = iceServers;
}

void CWRtc::setMaxDesktopSize(const QSize &size)
{
    WebRTCCore::instance()->setMaxDesktopSize(size);
}

void CWRtc::setMaxFps(const int &fps)
{
    WebRTCCore::instance()->setMaxFps(fps);
}

bool CWRtc::setCameraDevice(const VideoDevice &device)
{
    return d->setCameraDevice(device);
}

VideoDevice CWRtc::currentCameraDevice() const
{
    return CameraManager::instance()->currentDevice();
}

QList<VideoDevice> CWRtc::cameraDevices() const
{
    return CameraManager::instance()->devices();
}

void CWRtc::deinit()
{
    d->closeAll();
}

QList<QSharedPointer<Call>> CWRtc::calls() const
{
    return d->m_calls;
}

} // namespace cwrtc
