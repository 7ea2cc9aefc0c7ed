/*
 * Keeps what the engine's capture modules share: the device id, the listeners and the consumer of
 * finished frames. The listeners and the consumer each have their own mutex, held while they are
 * called, so removing one waits for a call in progress. The mutexes are not recursive: a listener
 * must not add or remove listeners while it is being told, nor may a consumer deregister from
 * within a deliverFrame call.
 */
#include "BaseVideoCaptureImpl.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace cwrtc {

BaseVideoCaptureImpl::BaseVideoCaptureImpl(const char *deviceUniqueId)
{
    if (!deviceUniqueId) {
        qWarning() << Q_FUNC_INFO << "Fatal: Invalid device unique id";
        return;
    }
    const size_t length = std::strlen(deviceUniqueId);
    // An id of 1024 characters is still kept; one of 1025 leaves _deviceUniqueId as the base set
    // it.
    if (length > kMaxDeviceIdLength)
        return;
    // The library's base frees this with delete[].
    _deviceUniqueId = new char[length + 1];
    std::memcpy(_deviceUniqueId, deviceUniqueId, length + 1);
}

void BaseVideoCaptureImpl::SetListener(VideoCapturerListener *listener)
{
    if (!listener)
        return;
    std::lock_guard<std::mutex> lock(m_listenersMutex);
    // A listener is stored once however often it is added, so a single clearListener removes it.
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void BaseVideoCaptureImpl::clearListener(VideoCapturerListener *listener)
{
    std::lock_guard<std::mutex> lock(m_listenersMutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void BaseVideoCaptureImpl::forEachListener(const std::function<void(VideoCapturerListener &)> &tell) const
{
    std::lock_guard<std::mutex> lock(m_listenersMutex);
    for (VideoCapturerListener *listener : m_listeners)
        tell(*listener);
}

void BaseVideoCaptureImpl::RegisterCaptureDataCallback(rtc::VideoSinkInterface<webrtc::VideoFrame> *dataCallback)
{
    // The base keeps its own pointer for IncomingFrame, while m_dataCallback serves deliverFrame,
    // so both have to be set.
    VideoCaptureImpl::RegisterCaptureDataCallback(dataCallback);
    std::lock_guard<std::mutex> lock(m_dataCallbackMutex);
    m_dataCallback = dataCallback;
}

void BaseVideoCaptureImpl::DeRegisterCaptureDataCallback()
{
    VideoCaptureImpl::DeRegisterCaptureDataCallback();
    std::lock_guard<std::mutex> lock(m_dataCallbackMutex);
    m_dataCallback = nullptr;
}

void BaseVideoCaptureImpl::deliverFrame(const webrtc::VideoFrame &frame)
{
    std::lock_guard<std::mutex> lock(m_dataCallbackMutex);
    if (m_dataCallback)
        m_dataCallback->OnFrame(frame);
}

} // namespace cwrtc
