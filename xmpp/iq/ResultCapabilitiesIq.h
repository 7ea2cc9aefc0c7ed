/*
 * Carries the capability set as plain members with one getter and setter each, and maps them to
 * their wire names in fields(). The setters only store, so no capability affects another:
 * switching the PIN or the lobby leaves the permissions as they were. A new capability needs a
 * member with a default, its accessors and a table entry; without the entry the value stays local
 * to the object.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The receiver's capabilities: the permissions of an acceptance plus lobby and PIN.
class ResultCapabilitiesIq : public DeclaredIq<ResultCapabilitiesIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "result-capabilities";

    static bool isResultCapabilitiesIq(const QDomElement &iq) { return recognise(iq); }

    bool activeDisplayAllow() const { return m_activeDisplayAllow; }
    void setActiveDisplayAllow(bool activeDisplayAllow) { m_activeDisplayAllow = activeDisplayAllow; }
    bool audioAllow() const { return m_audioAllow; }
    void setAudioAllow(bool audioAllow) { m_audioAllow = audioAllow; }
    bool cameraAllow() const { return m_cameraAllow; }
    void setCameraAllow(bool cameraAllow) { m_cameraAllow = cameraAllow; }
    bool fileShareAllow() const { return m_fileShareAllow; }
    void setFileShareAllow(bool fileShareAllow) { m_fileShareAllow = fileShareAllow; }
    bool realtimeStatsEnabled() const { return m_realtimeStatsEnabled; }
    void setRealtimeStatsEnabled(bool realtimeStatsEnabled) { m_realtimeStatsEnabled = realtimeStatsEnabled; }
    bool whiteboardAllow() const { return m_whiteboardAllow; }
    void setWhiteboardAllow(bool whiteboardAllow) { m_whiteboardAllow = whiteboardAllow; }
    bool loginAsTeacherAllow() const { return m_loginAsTeacherAllow; }
    void setLoginAsTeacherAllow(bool loginAsTeacherAllow) { m_loginAsTeacherAllow = loginAsTeacherAllow; }
    bool moderatorMode() const { return m_moderatorMode; }
    void setModeratorMode(bool moderatorMode) { m_moderatorMode = moderatorMode; }
    bool lobbyMode() const { return m_lobbyMode; }
    void setLobbyMode(bool lobbyMode) { m_lobbyMode = lobbyMode; }
    bool pinEnabled() const { return m_pinEnabled; }
    void setPinEnabled(bool pinEnabled) { m_pinEnabled = pinEnabled; }
    // Stays at -1 until a value is set; test for that before using it as a limit.
    int maxUsers() const { return m_maxUsers; }
    void setMaxUsers(int maxUsers) { m_maxUsers = maxUsers; }
    bool vidrelAllow() const { return m_vidrelAllow; }
    void setVidrelAllow(bool vidrelAllow) { m_vidrelAllow = vidrelAllow; }
    bool broadcastToDisplaysAllow() const { return m_broadcastToDisplaysAllow; }
    void setBroadcastToDisplaysAllow(bool broadcastToDisplaysAllow) { m_broadcastToDisplaysAllow = broadcastToDisplaysAllow; }
    bool remoteControlAllow() const { return m_remoteControlAllow; }
    void setRemoteControlAllow(bool remoteControlAllow) { m_remoteControlAllow = remoteControlAllow; }

private:
    // Lets the base reach fields(), which is private.
    friend DeclaredIq;
    // Returns a reference to a function-local static: the list is built once, on the first call,
    // and lives until the program ends, so callers may keep the reference.
    static const IqFields<ResultCapabilitiesIq> &fields()
    {
        // Eight entries are marked Required. The other six, login-as-teacher-allow, lobby-mode,
        // max-users, vidrel-allow, broadcast-to-displays-allow and remote-control-allow, give no
        // Need and take the default of IqFields. Marking one of them Required would change what is
        // demanded of the peer.
        static const IqFields<ResultCapabilitiesIq> list{
            {"active-display-allow", &ResultCapabilitiesIq::m_activeDisplayAllow, Need::Required},
            {"audio-allow", &ResultCapabilitiesIq::m_audioAllow, Need::Required},
            {"camera-allow", &ResultCapabilitiesIq::m_cameraAllow, Need::Required},
            {"file-share-allow", &ResultCapabilitiesIq::m_fileShareAllow, Need::Required},
            {"realtime-stats-enabled", &ResultCapabilitiesIq::m_realtimeStatsEnabled, Need::Required},
            {"whiteboard-allow", &ResultCapabilitiesIq::m_whiteboardAllow, Need::Required},
            {"login-as-teacher-allow", &ResultCapabilitiesIq::m_loginAsTeacherAllow},
            {"moderator-mode", &ResultCapabilitiesIq::m_moderatorMode, Need::Required},
            {"lobby-mode", &ResultCapabilitiesIq::m_lobbyMode},
            {"pin-enabled", &ResultCapabilitiesIq::m_pinEnabled, Need::Required},
            {"max-users", &ResultCapabilitiesIq::m_maxUsers},
            {"vidrel-allow", &ResultCapabilitiesIq::m_vidrelAllow},
            {"broadcast-to-displays-allow", &ResultCapabilitiesIq::m_broadcastToDisplaysAllow},
            {"remote-control-allow", &ResultCapabilitiesIq::m_remoteControlAllow},
        };
        return list;
    }

    // Each permission starts as denied, so an object that was never filled grants nothing.
    bool m_activeDisplayAllow = false;
    bool m_audioAllow = false;
    bool m_cameraAllow = false;
    bool m_fileShareAllow = false;
    bool m_realtimeStatsEnabled = false;
    bool m_whiteboardAllow = false;
    // False is both the starting value and an explicit denial, so the getter cannot tell whether
    // the peer mentioned the capability at all. The same holds for the other flags without
    // Required.
    bool m_loginAsTeacherAllow = false;
    bool m_moderatorMode = false;
    bool m_lobbyMode = false;
    bool m_pinEnabled = false;
    // Negative, so that "not set" differs from a stated limit of 0.
    int m_maxUsers = -1;
    bool m_vidrelAllow = false;
    bool m_broadcastToDisplaysAllow = false;
    bool m_remoteControlAllow = false;
};

} // namespace xmpp::iq

// Placed outside the namespace with the full name, as Qt requires; the type must stay default
// constructible and copyable for it.
Q_DECLARE_METATYPE(xmpp::iq::ResultCapabilitiesIq)
