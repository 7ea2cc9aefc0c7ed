/*
 * Carries what a client states about itself when it asks to join. Most values go through the flat
 * field table, while the teacher token travels in a child element handled by readContent() and
 * writeContent(). Reading also replaces empty stream labels with usual names, so a receiver finds
 * them filled in. A request built locally gets no such fallback: its labels stay as the setters
 * left them.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The join request: the client's identity, device, screen and media state, and
// the token of a signed-in teacher.
class ConnectToMeetingIq : public DeclaredIq<ConnectToMeetingIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "connect-to-meeting";

    static bool isConnectToMeetingIq(const QDomElement &iq) { return recognise(iq); }

    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString kavoraVersion() const { return m_kavoraVersion; }
    void setKavoraVersion(const QString &kavoraVersion) { m_kavoraVersion = kavoraVersion; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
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
    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString pin() const { return m_pin; }
    void setPin(const QString &pin) { m_pin = pin; }
    int rotate() const { return m_rotate; }
    void setRotate(int rotate) { m_rotate = rotate; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    bool mutedScreen() const { return m_mutedScreen; }
    void setMutedScreen(bool mutedScreen) { m_mutedScreen = mutedScreen; }
    bool mutedMic() const { return m_mutedMic; }
    void setMutedMic(bool mutedMic) { m_mutedMic = mutedMic; }
    bool touchbackControl() const { return m_touchbackControl; }
    void setTouchbackControl(bool touchbackControl) { m_touchbackControl = touchbackControl; }
    // Independent of teacherToken(): setting one leaves the other alone, so a sender that needs
    // both has to call both setters.
    int teacher() const { return m_teacher; }
    void setTeacher(int teacher) { m_teacher = teacher; }
    int connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(int connectionStatus) { m_connectionStatus = connectionStatus; }

    QString teacherToken() const { return m_teacherToken; }
    void setTeacherToken(const QString &teacherToken) { m_teacherToken = teacherToken; }

private:
    // The table and the two content methods are private; this friendship is what lets the base
    // reach them.
    friend DeclaredIq;
    static const IqFields<ConnectToMeetingIq> &fields()
    {
        // Name, device, meeting id and screen size are marked as required. The pin and the client
        // jid are not, so a handler has to allow for both being empty. The labels do without the
        // Read::WhenPresent they have in ClientInfo, since readContent() gives empty ones a name.
        static const IqFields<ConnectToMeetingIq> list{
            {"client-jid", &ConnectToMeetingIq::m_clientJid},
            {"kavora-version", &ConnectToMeetingIq::m_kavoraVersion},
            {"branding", &ConnectToMeetingIq::m_branding},
            {"name", &ConnectToMeetingIq::m_name, Need::Required},
            {"device-type", &ConnectToMeetingIq::m_deviceType, Need::Required},
            {"device-os", &ConnectToMeetingIq::m_deviceOs, Need::Required},
            {"screen-label", &ConnectToMeetingIq::m_screenLabel},
            {"camera-label", &ConnectToMeetingIq::m_cameraLabel},
            {"audio-label", &ConnectToMeetingIq::m_audioLabel},
            {"meeting-id", &ConnectToMeetingIq::m_meetingId, Need::Required},
            {"pin", &ConnectToMeetingIq::m_pin},
            {"rotate", &ConnectToMeetingIq::m_rotate},
            {"width", &ConnectToMeetingIq::m_width, Need::Required},
            {"height", &ConnectToMeetingIq::m_height, Need::Required},
            {"muted-screen", &ConnectToMeetingIq::m_mutedScreen},
            {"muted-mic", &ConnectToMeetingIq::m_mutedMic},
            {"touchback-control", &ConnectToMeetingIq::m_touchbackControl},
            {"teacher", &ConnectToMeetingIq::m_teacher},
            {"connection-status", &ConnectToMeetingIq::m_connectionStatus},
        };
        return list;
    }
    // Relies on the table's values being in place already, since it tests the labels for
    // emptiness. A request with only the camera label "front" ends up with "screen", "front" and
    // "audio".
    void readContent(const QDomElement &own);
    // Adds a child element, so the attributes of the enclosing element have to be written first;
    // the XML writer cannot add them once a child has begun.
    void writeContent(QXmlStreamWriter *writer) const;

    QString m_clientJid;
    QString m_kavoraVersion;
    QString m_branding;
    QString m_name;
    QString m_deviceType;
    QString m_deviceOs;
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    QString m_meetingId;
    QString m_pin;
    int m_rotate = 0;
    // Width and height are 0 until set. Both are marked as required in the table, so a sender has
    // to supply real values through the setters.
    int m_width = 0;
    int m_height = 0;
    bool m_mutedScreen = false;
    // Microphone muted and screen not muted are also the defaults of ClientInfo, so a fresh
    // request and a fresh record agree.
    bool m_mutedMic = true;
    bool m_touchbackControl = false;
    int m_teacher = 0;
    int m_connectionStatus = 0;
    // Absent from the table because it is nested one level deeper, in "teacher-credentials"; it is
    // empty for a client that set no token.
    QString m_teacherToken;
};

} // namespace xmpp::iq

// Needs the namespace-qualified name, as it stands outside the namespace, and a type that can be
// default-constructed and copied.
Q_DECLARE_METATYPE(xmpp::iq::ConnectToMeetingIq)
