/*
 * Carries the answer that admits a client to a meeting: permission flags, a few meeting values and
 * a list of clients. The field table ties attributes to members, and the DeclaredIq base uses that
 * one table to recognise, read and write the stanza. Attributes are handled first in both
 * directions, then readContent or writeContent deals with the nested client list. A sender fills a
 * fresh object through the setters and addClient; a receiver takes the values from the getters.
 */
#pragma once

#include "ClientInfo.h"
#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The receiver accepts the join request: the meeting's permissions for this
// client and the participants already in it. Fields are listed in write order.
class ConnectedToMeetingIq : public DeclaredIq<ConnectedToMeetingIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "connected-to-meeting";

    static bool isConnectedToMeetingIq(const QDomElement &iq) { return recognise(iq); }

    bool activeDisplayAllow() const { return m_activeDisplayAllow; }
    void setActiveDisplayAllow(bool activeDisplayAllow) { m_activeDisplayAllow = activeDisplayAllow; }
    bool audioAllow() const { return m_audioAllow; }
    void setAudioAllow(bool audioAllow) { m_audioAllow = audioAllow; }
    bool cameraAllow() const { return m_cameraAllow; }
    void setCameraAllow(bool cameraAllow) { m_cameraAllow = cameraAllow; }
    bool fileShareAllow() const { return m_fileShareAllow; }
    void setFileShareAllow(bool fileShareAllow) { m_fileShareAllow = fileShareAllow; }
    bool activeCamera() const { return m_activeCamera; }
    void setActiveCamera(bool activeCamera) { m_activeCamera = activeCamera; }
    bool realtimeStatsEnabled() const { return m_realtimeStatsEnabled; }
    void setRealtimeStatsEnabled(bool realtimeStatsEnabled) { m_realtimeStatsEnabled = realtimeStatsEnabled; }
    bool whiteboardAllow() const { return m_whiteboardAllow; }
    void setWhiteboardAllow(bool whiteboardAllow) { m_whiteboardAllow = whiteboardAllow; }
    bool loginAsTeacherAllow() const { return m_loginAsTeacherAllow; }
    void setLoginAsTeacherAllow(bool loginAsTeacherAllow) { m_loginAsTeacherAllow = loginAsTeacherAllow; }
    bool moderatorMode() const { return m_moderatorMode; }
    void setModeratorMode(bool moderatorMode) { m_moderatorMode = moderatorMode; }
    int maxUsers() const { return m_maxUsers; }
    void setMaxUsers(int maxUsers) { m_maxUsers = maxUsers; }
    bool vidrelAllow() const { return m_vidrelAllow; }
    void setVidrelAllow(bool vidrelAllow) { m_vidrelAllow = vidrelAllow; }
    bool broadcastToDisplaysAllow() const { return m_broadcastToDisplaysAllow; }
    void setBroadcastToDisplaysAllow(bool broadcastToDisplaysAllow) { m_broadcastToDisplaysAllow = broadcastToDisplaysAllow; }
    QString meetingUniqueId() const { return m_meetingUniqueId; }
    void setMeetingUniqueId(const QString &meetingUniqueId) { m_meetingUniqueId = meetingUniqueId; }
    bool remoteControlAllow() const { return m_remoteControlAllow; }
    void setRemoteControlAllow(bool remoteControlAllow) { m_remoteControlAllow = remoteControlAllow; }

    // Entries keep the order of the calls, and a client added twice is written twice.
    void addClient(const ClientInfo &client) { m_clients.append(client); }
    QList<ClientInfo> clients() const { return m_clients; }

private:
    // The base calls the private fields(), readContent() and writeContent() of this class, which
    // does not compile without the friendship.
    friend DeclaredIq;
    static const IqFields<ConnectedToMeetingIq> &fields()
    {
        // Need::Required makes an attribute part of recognition: a stanza without whiteboard-allow
        // is not claimed as this type, while one that lacks just max-users still can be. A new
        // attribute member needs a row here, or it is neither read nor written.
        static const IqFields<ConnectedToMeetingIq> list{
            {"active-display-allow", &ConnectedToMeetingIq::m_activeDisplayAllow, Need::Required},
            {"audio-allow", &ConnectedToMeetingIq::m_audioAllow, Need::Required},
            {"camera-allow", &ConnectedToMeetingIq::m_cameraAllow, Need::Required},
            {"file-share-allow", &ConnectedToMeetingIq::m_fileShareAllow, Need::Required},
            {"active-camera", &ConnectedToMeetingIq::m_activeCamera, Need::Required},
            {"realtime-stats-enabled", &ConnectedToMeetingIq::m_realtimeStatsEnabled},
            {"whiteboard-allow", &ConnectedToMeetingIq::m_whiteboardAllow, Need::Required},
            {"login-as-teacher-allow", &ConnectedToMeetingIq::m_loginAsTeacherAllow},
            {"moderator-mode", &ConnectedToMeetingIq::m_moderatorMode, Need::Required},
            {"max-users", &ConnectedToMeetingIq::m_maxUsers},
            {"vidrel-allow", &ConnectedToMeetingIq::m_vidrelAllow},
            {"broadcast-to-displays-allow", &ConnectedToMeetingIq::m_broadcastToDisplaysAllow},
            {"meeting-unique-id", &ConnectedToMeetingIq::m_meetingUniqueId},
            {"remote-control-allow", &ConnectedToMeetingIq::m_remoteControlAllow},
        };
        return list;
    }
    // Appends one record per element from the first "kavora-client" on,
    // whatever the names of its following siblings.
    void readContent(const QDomElement &own);
    // Runs after the attributes are out, since QXmlStreamWriter accepts attributes only directly
    // after a start element. An empty list still yields an empty kavora-clients element.
    void writeContent(QXmlStreamWriter *writer) const;

    bool m_activeDisplayAllow = false;
    bool m_audioAllow = false;
    bool m_cameraAllow = false;
    bool m_fileShareAllow = false;
    bool m_activeCamera = false;
    bool m_realtimeStatsEnabled = false;
    bool m_whiteboardAllow = false;
    bool m_loginAsTeacherAllow = false;
    bool m_moderatorMode = false;
    // Starts at -1, which keeps an object that was never given a value apart from one set to 0.
    int m_maxUsers = -1;
    bool m_vidrelAllow = false;
    bool m_broadcastToDisplaysAllow = false;
    QString m_meetingUniqueId;
    bool m_remoteControlAllow = false;
    QList<ClientInfo> m_clients;
};

} // namespace xmpp::iq

// Makes the type known to Qt's meta-object system, so that it can be held in a QVariant. The macro
// specialises a Qt template, so it has to stand outside the namespace and use the full name.
Q_DECLARE_METATYPE(xmpp::iq::ConnectedToMeetingIq)
