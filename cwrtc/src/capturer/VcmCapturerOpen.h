/*
 * Opens a capture module in a fixed order, with makeModule building it from the device's unique id
 * and adjust editing the capability; success leaves both results in m_module and m_capability.
 */
#pragma once

// The template part of VcmCapturer; included by VcmCapturer.h only.

#include <QDebug>

namespace cwrtc {

template <typename DeviceInfo, typename MakeModule, typename Adjust>
bool VcmCapturer::open(DeviceInfo &info, size_t index, const char *signature, bool reportNames,
                       MakeModule makeModule, Adjust adjust)
{
    constexpr uint32_t kNameSize = 256;
    char name[kNameSize] = {};
    char uniqueId[kNameSize] = {};
    if (info.GetDeviceName(uint32_t(index), name, kNameSize, uniqueId, kNameSize, nullptr, 0) != 0) {
        if (reportNames)
            qWarning() << signature << "Fatal: Cannot get device name";
        releaseModule();
        return false;
    }
    m_module = makeModule(static_cast<const char *>(uniqueId));
    if (!m_module) {
        qWarning() << signature << "Fatal: Cannot create VCM";
        return false;
    }
    // Registered before StartCapture so that the first frames already reach OnFrame.
    m_module->RegisterCaptureDataCallback(this);
    info.GetCapability(uniqueId, 0, m_capability);
    adjust(m_capability);
    // Set after adjust, so I420 replaces whatever type the device or adjust chose.
    m_capability.videoType = webrtc::VideoType::kI420;
    if (m_module->StartCapture(m_capability) != 0) {
        if (reportNames)
            qWarning() << signature << "Fatal: Cannot start capture";
        releaseModule();
        return false;
    }
    return true;
}

} // namespace cwrtc
