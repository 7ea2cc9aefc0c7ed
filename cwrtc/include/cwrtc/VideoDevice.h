#pragma once

#include <cwrtc/Capability.h>

#include <QMap>
#include <QMetaType>
#include <QString>

namespace cwrtc {

// A capture device as the engine names it: a camera, a screen, a window or a
// relayed picture, with its capabilities and the one in use. For screens and
// windows the capability bounds the captured frames.
class VideoDevice
{
public:
    VideoDevice() = default;
    // The last capability of the map (greatest key) becomes the current one.
    VideoDevice(const QString &name, const QString &uniqueId, const QMap<QString, Capability> &capabilities);

    // Devices are told apart by name.
    bool operator==(const VideoDevice &other) const { return m_name == other.m_name; }
    bool operator!=(const VideoDevice &other) const { return !(*this == other); }

    QString name() const { return m_name; }
    QString uniqueId() const { return m_uniqueId; }
    QMap<QString, Capability> capabilities() const { return m_capabilities; }
    Capability capability() const { return m_capability; }
    int windowId() const { return m_windowId; }
    int screenId() const { return m_screenId; }

    void setCapability(const Capability &capability) { m_capability = capability; }
    void setWindowId(int windowId);
    void setScreenId(int screenId);

private:
    QString m_name;
    QString m_uniqueId;
    QMap<QString, Capability> m_capabilities;
    Capability m_capability;
    int m_windowId = 0;
    int m_screenId = -1;
};

} // namespace cwrtc

Q_DECLARE_METATYPE(cwrtc::VideoDevice)
