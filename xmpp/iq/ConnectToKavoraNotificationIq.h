/*
 * Announces a joining client with its identity, device, stream labels and rotation, all through
 * one flat field table. The wire names match those of ClientInfo, but the members and the table
 * are separate, so a change to a shared name has to be made in both classes. Screen size and mute
 * state are not carried: a fresh ClientInfo filled from this IQ keeps its defaults for them, such
 * as -1 for the width.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Another client has joined the meeting.
class ConnectToKavoraNotificationIq : public DeclaredIq<ConnectToKavoraNotificationIq, KavoraSignalingIq>
{
public:
    // The wire name says "meeting" where the class name says "Kavora"; renaming the class must not
    // touch this string, which peers match on.
    static constexpr const char *kElement = "connect-to-meeting-notification";

    static bool isConnectToKavoraNotificationIq(const QDomElement &iq) { return recognise(iq); }

    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString uid() const { return m_uid; }
    void setUid(const QString &uid) { m_uid = uid; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOs() const { return m_deviceOs; }
    void setDeviceOs(const QString &deviceOs) { m_deviceOs = deviceOs; }
    QString screenLabel() const { return m_screenLabel; }
    void setScreenLabel(const QString &screenLabel) { m_screenLabel = screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    void setCameraLabel(const QString &cameraLabel) { m_cameraLabel = cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    void setAudioLabel(const QString &audioLabel) { m_audioLabel = audioLabel; }
    int rotate() const { return m_rotate; }
    void setRotate(int rotate) { m_rotate = rotate; }

private:
    friend DeclaredIq;
    static const IqFields<ConnectToKavoraNotificationIq> &fields()
    {
        // Identity and device are marked as required. Labels and rotation are not, so a handler
        // has to allow for their absence.
        static const IqFields<ConnectToKavoraNotificationIq> list{
            {"client-jid", &ConnectToKavoraNotificationIq::m_clientJid, Need::Required},
            {"uid", &ConnectToKavoraNotificationIq::m_uid, Need::Required},
            {"name", &ConnectToKavoraNotificationIq::m_name, Need::Required},
            {"device-type", &ConnectToKavoraNotificationIq::m_deviceType, Need::Required},
            {"device-os", &ConnectToKavoraNotificationIq::m_deviceOs, Need::Required},
            {"screen-label", &ConnectToKavoraNotificationIq::m_screenLabel, Need::Optional, Read::WhenPresent},
            {"camera-label", &ConnectToKavoraNotificationIq::m_cameraLabel, Need::Optional, Read::WhenPresent},
            {"audio-label", &ConnectToKavoraNotificationIq::m_audioLabel, Need::Optional, Read::WhenPresent},
            {"rotate", &ConnectToKavoraNotificationIq::m_rotate},
        };
        return list;
    }

    QString m_clientJid;
    QString m_uid;
    QString m_name;
    QString m_deviceType;
    QString m_deviceOs;
    // These labels stay empty when the notification omits them; the fallbacks "screen", "camera"
    // and "audio" are applied to ConnectToMeetingIq, not here.
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    // Reads as 0 until it is set or parsed.
    int m_rotate = 0;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ConnectToKavoraNotificationIq)
