#include "BaseVideoCaptureImpl.h"

#include <QDebug>

#include <cstring>

namespace cwrtc {

BaseVideoCaptureImpl::BaseVideoCaptureImpl(const char *deviceUniqueId)
{
    if (!deviceUniqueId) {
        qWarning() << Q_FUNC_INFO << "Fatal: Invalid device unique id";
        return;
    }
    const size_t length = std::strlen(deviceUniqueId);
    if (length > kMaxDeviceIdLength)
        return;
    // The library's base frees this with delete[].
    _deviceUniqueId = new char[length + 1];
    std::memcpy(_deviceUniqueId, deviceUniqueId, length + 1);
}

void BaseVideoCaptureImpl::SetListener(VideoCapturerListener *listener)
{
    m_listener = listener;
}

void BaseVideoCaptureImpl::clearListener(VideoCapturerListener *listener)
{
    m_listener.compare_exchange_strong(listener, nullptr);
}

} // namespace cwrtc
