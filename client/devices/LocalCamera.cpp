/*
 * Passes camera choices and preview control on to the bound backend and holds no camera state of
 * its own. Without a backend, queries return empty values or null. Choosing a camera, enabling it
 * and attaching the preview all end with the preview attached, whereas stopPreview() and
 * enableCamera(false) make the same stopCapture() call.
 */
#include "LocalCamera.h"

#include "CameraDeviceBackend.h"

#include <QDebug>

namespace orvel {

namespace {

const char *const noEngine = "Camera manager doesn't exist.";

} // namespace

LocalCamera *LocalCamera::instance()
{
    static LocalCamera camera;
    return &camera;
}

LocalCamera::LocalCamera() = default;

void LocalCamera::bindEngine(CameraDeviceBackend *backend)
{
    m_backend = backend;
}

QString LocalCamera::cameraDevice() const
{
    return m_backend ? m_backend->currentCameraDevice() : QString();
}

QStringList LocalCamera::cameraDevices() const
{
    return m_backend ? m_backend->cameraDevices() : QStringList();
}

void LocalCamera::enableCamera(const bool &enable)
{
    if (!m_backend) {
        qWarning().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    if (enable)
        m_backend->startCapture();
    else
        m_backend->stopCapture();
}

void LocalCamera::selectCameraDevice(const QString &name)
{
    if (!m_backend) {
        qWarning().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    if (name == cameraDevice()) {
        qDebug().noquote() << Q_FUNC_INFO << "Change to the same camera Device. Do nothing";
    } else {
        const int index = m_backend->cameraDevices().indexOf(name);
        // An unknown name gives index -1, which ends the test before the backend is asked, so the
        // signal is emitted only after an accepted switch.
        if (index >= 0 && m_backend->selectCameraDevice(index))
            Q_EMIT cameraDeviceChanged();
    }
    // Reached on every path above, also after a refused switch, so a call with the current name
    // serves to bring the preview back.
    m_backend->attachPreview();
}

void LocalCamera::attachPreview()
{
    if (!m_backend) {
        qWarning().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    m_backend->attachPreview();
}

void LocalCamera::stopPreview()
{
    if (!m_backend) {
        qWarning().noquote() << Q_FUNC_INFO << noEngine;
        return;
    }
    m_backend->stopCapture();
}

cwrtc::VideoSource *LocalCamera::previewSource() const
{
    return m_backend ? m_backend->previewSource() : nullptr;
}

} // namespace orvel
