#pragma once

// Device information for capture devices that are not cameras. Private to the
// media engine (includes libwebrtc).

#include "modules/video_capture/device_info_impl.h"

#include <QString>
#include <QVector>

namespace cwrtc {

// Makes screens, windows, the camera and relayed video look like libwebrtc
// capture devices: a fixed list of (name, unique id) pairs, each with two
// placeholder capabilities (0 x 0 at 0 fps) of one video type. The real size
// and rate come from the device the engine asks for.
class PseudoDeviceInfo : public webrtc::videocapturemodule::DeviceInfoImpl
{
public:
    struct Device
    {
        QString name;
        QString uniqueId;
    };

    uint32_t NumberOfDevices() override;
    // Zero-fills and fills the name and unique-id buffers; -1 for an unknown
    // index (unless every index names the one device). The product id is not used.
    int32_t GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                          char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length, char *productUniqueIdUTF8,
                          uint32_t productUniqueIdUTF8Length) override;
    int32_t DisplayCaptureSettingsDialogBox(const char *deviceUniqueIdUTF8, const char *dialogTitleUTF8,
                                            void *parentWindow, uint32_t positionX, uint32_t positionY) override;
    int32_t Init() override;

protected:
    // anyIndex: every index names the first device (there is only one).
    // onlyKnownIds: capability maps are made only for the listed unique ids.
    PseudoDeviceInfo(QVector<Device> devices, webrtc::VideoType videoType, bool anyIndex, bool onlyKnownIds);

    int32_t CreateCapabilityMap(const char *deviceUniqueIdUTF8) override;

private:
    const QVector<Device> m_devices;
    const webrtc::VideoType m_videoType;
    const bool m_anyIndex;
    const bool m_onlyKnownIds;
};

} // namespace cwrtc
