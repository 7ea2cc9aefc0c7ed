/*
 * Carries the details of a newly created meeting. Simple values go through the table in fields(),
 * while the lobby is a nested element that the content methods hand to Lobby. The constructor
 * gives each value a default, so an IQ can be created empty and filled afterwards.
 */
#pragma once

#include "DeclaredIq.h"
#include "Lobby.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// The meetings service created the meeting.
class MeetingCreatedIq : public DeclaredIq<MeetingCreatedIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "meeting-created";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;

    static bool isMeetingCreatedIq(const QDomElement &iq) { return recognise(iq); }

    QDateTime expiry() const { return m_expiry; }
    void setExpiry(const QDateTime &expiry) { m_expiry = expiry; }
    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString meetingUniqueId() const { return m_meetingUniqueId; }
    void setMeetingUniqueId(const QString &meetingUniqueId) { m_meetingUniqueId = meetingUniqueId; }
    QString mucJid() const { return m_mucJid; }
    void setMucJid(const QString &mucJid) { m_mucJid = mucJid; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }

    // The default expiry is the epoch, 1970-01-01 UTC, which is a valid date, so isNull() does not
    // reveal an expiry that was never set.
    MeetingCreatedIq(const QDateTime &expiry = QDateTime::fromMSecsSinceEpoch(0), const QString &meetingId = {}, const QString &meetingUniqueId = {},
                     const QString &mucJid = {}, const QString &branding = {}, const Lobby &lobby = {})
        : m_expiry(expiry)
        , m_meetingId(meetingId)
        , m_meetingUniqueId(meetingUniqueId)
        , m_mucJid(mucJid)
        , m_branding(branding)
        , m_lobby(lobby)
    {
    }

    Lobby lobby() const { return m_lobby; }
    void setLobby(const Lobby &lobby) { m_lobby = lobby; }

private:
    friend DeclaredIq;
    static const IqFields<MeetingCreatedIq> &fields()
    {
        // Expiry, meeting id and MUC address are marked required; the unique id and the branding
        // may be absent.
        static const IqFields<MeetingCreatedIq> list{
            {"expiry-ts", &MeetingCreatedIq::m_expiry, Need::Required},
            {"meeting-id", &MeetingCreatedIq::m_meetingId, Need::Required},
            {"meeting-unique-id", &MeetingCreatedIq::m_meetingUniqueId},
            {"muc-jid", &MeetingCreatedIq::m_mucJid, Need::Required},
            {"branding", &MeetingCreatedIq::m_branding},
        };
        return list;
    }
    // Lobby keeps its size when the element holds none, so a newly built IQ without a lobby in its
    // stanza stays at 0.
    void readContent(const QDomElement &own) { m_lobby.parse(own); }
    // A size of 3 writes "lobby" with a "size" child of text 3; a size of 0 writes nothing.
    void writeContent(QXmlStreamWriter *writer) const { m_lobby.toXml(writer); }

    QDateTime m_expiry;
    QString m_meetingId;
    QString m_meetingUniqueId;
    QString m_mucJid;
    QString m_branding;
    Lobby m_lobby;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingCreatedIq)
