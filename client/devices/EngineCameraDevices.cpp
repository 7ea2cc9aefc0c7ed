/*
 * Keeps one preview source for the object's whole life and adds it to or takes it off the camera
 * manager as capture starts and stops. m_previewAttached follows those calls and tells the
 * destructor whether there is anything to undo. Listing and choosing cameras goes through the
 * engine instead.
 */
#include "EngineCameraDevices.h"

#include <cwrtc/CWRtc.h>
#include <cwrtc/CameraManager.h>
#include <cwrtc/VideoSource.h>

#include <QDebug>

namespace orvel {

EngineCameraDevices::EngineCameraDevices(cwrtc::CWRtc *engine)
    : m_engine(engine)
    // Taken first, so that the camera manager outlives this object at exit.
    , m_cameraManager(cwrtc::CameraManager::instance())
    , m_preview(new cwrtc::VideoSource())
{
}

EngineCameraDevices::~EngineCameraDevices()
{
    // The preview comes off the manager before it is deleted, so frames are not sent to a dead
    // source.
    if (m_previewAttached) {
        m_cameraManager->stop();
        m_cameraManager->removeSink(m_preview);
    }
    delete m_preview;
}

QStringList EngineCameraDevices::cameraDevices() const
{
    QStringList names;
    for (const cwrtc::VideoDevice &device : m_engine->cameraDevices())
        names << device.name();
    return names;
}

QString EngineCameraDevices::currentCameraDevice() const
{
    return m_engine->currentCameraDevice().name();
}

bool EngineCameraDevices::selectCameraDevice(int index)
{
    const QList<cwrtc::VideoDevice> devices = m_engine->cameraDevices();
    // The range test comes first, so index -1 gives false without reaching at() or the engine.
    return index >= 0 && index < devices.size() && m_engine->setCameraDevice(devices.at(index));
}

void EngineCameraDevices::startCapture()
{
    m_cameraManager->createCapturer();
    attachPreview();
}

void EngineCameraDevices::stopCapture()
{
    m_cameraManager->stop();
    m_cameraManager->removeSink(m_preview);
    m_previewAttached = false;
}

void EngineCameraDevices::attachPreview()
{
    m_cameraManager->addSink(m_preview);
    m_previewAttached = true;
}

} // namespace orvel
