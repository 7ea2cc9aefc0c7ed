/*
 * Answers libwebrtc's device queries from a fixed list given at construction. The name query
 * copies a list entry into the caller's buffers; the capability query refills the inherited
 * capability list with placeholders and keeps the id it was made for in the inherited name fields.
 * Two flags shape the answers: one makes any index mean the first entry, the other refuses ids
 * that are not listed.
 */
#include "PseudoDeviceInfo.h"

#include <QDebug>

#include <cstdlib>
#include <cstring>

namespace cwrtc {

namespace {

constexpr int kCapabilityCount = 2;

// Copies at most length - 1 bytes of UTF-8 over a zeroed buffer, so the text always ends in a
// zero: "Screen" in a buffer of 4 becomes "Scr".
void copyText(const QString &text, char *buffer, uint32_t length)
{
    if (!buffer || length == 0)
        return;
    std::memset(buffer, 0, length);
    const QByteArray utf8 = text.toUtf8();
    std::memcpy(buffer, utf8.constData(), std::min<size_t>(size_t(utf8.size()), length - 1));
}

} // namespace

PseudoDeviceInfo::PseudoDeviceInfo(QVector<Device> devices, webrtc::VideoType videoType, bool anyIndex,
                                   bool onlyKnownIds)
    : m_devices(std::move(devices))
    , m_videoType(videoType)
    , m_anyIndex(anyIndex)
    , m_onlyKnownIds(onlyKnownIds)
{
}

uint32_t PseudoDeviceInfo::NumberOfDevices()
{
    return uint32_t(m_devices.size());
}

int32_t PseudoDeviceInfo::GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                                        char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length, char *,
                                        uint32_t)
{
    // Has to be tested apart from the index, because with m_anyIndex set the range check below is
    // skipped and at(0) needs an entry.
    if (m_devices.isEmpty())
        return -1;
    // With two devices, index 2 is refused; with m_anyIndex set, index 7 still gives entry 0.
    if (!m_anyIndex && deviceNumber >= uint32_t(m_devices.size()))
        return -1;
    const Device &device = m_devices.at(m_anyIndex ? 0 : int(deviceNumber));
    copyText(device.name, deviceNameUTF8, deviceNameLength);
    copyText(device.uniqueId, deviceUniqueIdUTF8, deviceUniqueIdUTF8Length);
    return 0;
}

int32_t PseudoDeviceInfo::DisplayCaptureSettingsDialogBox(const char *, const char *, void *, uint32_t, uint32_t)
{
    return -1;
}

int32_t PseudoDeviceInfo::Init()
{
    return 0;
}

int32_t PseudoDeviceInfo::CreateCapabilityMap(const char *deviceUniqueIdUTF8)
{
    if (!deviceUniqueIdUTF8)
        return -1;
    const QString id = QString::fromUtf8(deviceUniqueIdUTF8);
    // An unlisted id is turned away before anything is cleared, so the earlier capabilities and
    // name stay as they were.
    if (m_onlyKnownIds) {
        const bool known = std::any_of(m_devices.cbegin(), m_devices.cend(),
                                       [&id](const Device &device) { return device.uniqueId == id; });
        if (!known)
            return -1;
    }
    const bool verbose = !m_onlyKnownIds;
    if (verbose)
        qDebug() << "Clearing capture capabilities vector. Current size: " << _captureCapabilities.size();
    _captureCapabilities.clear();
    if (verbose) {
        qDebug() << "New size: " << _captureCapabilities.size();
        qDebug() << "Adding two capture capabilities to vector. Current size: " << _captureCapabilities.size();
    }
    for (int i = 0; i < kCapabilityCount; ++i) {
        webrtc::VideoCaptureCapability capability;
        capability.width = 0;
        capability.height = 0;
        capability.maxFPS = 0;
        capability.videoType = m_videoType;
        _captureCapabilities.push_back(capability);
    }
    if (verbose)
        qDebug() << "New size: " << _captureCapabilities.size();

    // The library's base frees this with free().
    const size_t length = std::strlen(deviceUniqueIdUTF8);
    // realloc also takes the null pointer of a first call, and on failure it leaves the old block
    // alone, so the result is held in a local until it is known to be good. The block includes the
    // terminator but the stored length does not: an id of 5 bytes takes 6 and records 5.
    char *name = static_cast<char *>(std::realloc(_lastUsedDeviceName, length + 1));
    if (!name)
        return -1;
    std::memcpy(name, deviceUniqueIdUTF8, length + 1);
    _lastUsedDeviceName = name;
    _lastUsedDeviceNameLength = uint32_t(length);
    return int32_t(_captureCapabilities.size());
}

} // namespace cwrtc
