/*
 * Carries one format as plain Qt and built-in values, which the setters store without range checks
 * or change notification.
 */
#pragma once

#include <QMetaType>
#include <QString>

namespace webrtc {
// A forward declaration is enough for the constructor's reference parameter and keeps libwebrtc's
// headers out of this one.
struct VideoCaptureCapability;
}

namespace cwrtc {

// One capture format of a device: size, frame rate and libwebrtc video type.
class Capability
{
public:
    // The metatype declaration below needs a default constructor; the result has an empty name and
    // zero sizes.
    Capability() = default;
    Capability(const QString &name, const webrtc::VideoCaptureCapability &capability);

    QString name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int maxFps() const { return m_maxFps; }
    int videoType() const { return m_videoType; }
    bool interlaced() const { return m_interlaced; }

    void setName(const QString &name) { m_name = name; }
    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }
    void setMaxFps(int maxFps) { m_maxFps = maxFps; }
    void setVideoType(int videoType) { m_videoType = videoType; }
    void setInterlaced(bool interlaced) { m_interlaced = interlaced; }

private:
    QString m_name;
    int m_width = 0;
    int m_height = 0;
    int m_maxFps = 0;
    int m_videoType = 0;
    bool m_interlaced = false;
};

} // namespace cwrtc

// Lets QVariant hold a Capability; the macro must stand outside the namespace.
Q_DECLARE_METATYPE(cwrtc::Capability)
