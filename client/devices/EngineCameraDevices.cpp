#include "EngineCameraDevices.h"

#include <cwrtc/CWRtc.h>

#include <QDebug>

namespace orvel {

EngineCameraDevices::EngineCameraDevices(cwrtc::CWRtc *engine)
    : m_engine(engine)
{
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
    return index >= 0 && index < devices.size() && m_engine->setCameraDevice(devices.at(index));
}

// The preview's capturer and sink belong to the engine's camera manager,
// whose header is not yet free of libwebrtc; until it is, the preview cannot
// be attached from here and says so.
void EngineCameraDevices::startCapture()
{
    qWarning().noquote() << Q_FUNC_INFO << "The camera preview is not available in this build.";
}

void EngineCameraDevices::stopCapture()
{
    qWarning().noquote() << Q_FUNC_INFO << "The camera preview is not available in this build.";
}

} // namespace orvel
