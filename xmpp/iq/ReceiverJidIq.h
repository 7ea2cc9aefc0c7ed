/*
 * Carries a meeting's receiver details in an IQ whose type constant is Result. The simple texts
 * are XML attributes listed in fields(), while services and the lobby are nested content that
 * readContent() and writeContent() handle, services first in both. The DeclaredIq base reaches
 * these private parts through the friend declaration. Of the attributes, only meeting-id and
 * status are marked as required.
 */
#pragma once

#include "DeclaredIq.h"
#include "Lobby.h"
#include "MeetingsIq.h"
#include "ReceiverServices.h"

namespace xmpp::iq {

// The receiver that hosts a meeting, its state, services and lobby.
class ReceiverJidIq : public DeclaredIq<ReceiverJidIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "receiver-jid";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;

    static bool isReceiverJidIq(const QDomElement &iq) { return recognise(iq); }

    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString meetingUniqueId() const { return m_meetingUniqueId; }
    void setMeetingUniqueId(const QString &meetingUniqueId) { m_meetingUniqueId = meetingUniqueId; }
    QString receiverJid() const { return m_receiverJid; }
    void setReceiverJid(const QString &receiverJid) { m_receiverJid = receiverJid; }
    QString status() const { return m_status; }
    void setStatus(const QString &status) { m_status = status; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }

    // With every argument defaulted this is also the default constructor, which Qt's metatype
    // system needs. Services are not among the arguments: they start empty and are added with
    // setServices().
    ReceiverJidIq(const QString &meetingId = {}, const QString &meetingUniqueId = {}, const QString &receiverJid = {},
                  const QString &status = {}, const QString &branding = {}, const Lobby &lobby = {})
        : m_meetingId(meetingId)
        , m_meetingUniqueId(meetingUniqueId)
        , m_receiverJid(receiverJid)
        , m_status(status)
        , m_branding(branding)
        , m_lobby(lobby)
    {
    }

    // Returns a copy, so appending to the result leaves the IQ unchanged; hand the changed list
    // back through setServices(). The lobby works the same way.
    QList<orvel::ServiceDefinition> services() const { return m_services; }
    void setServices(const QList<orvel::ServiceDefinition> &services) { m_services = services; }
    Lobby lobby() const { return m_lobby; }
    void setLobby(const Lobby &lobby) { m_lobby = lobby; }
    int lobbySize() const { return m_lobby.size(); }

private:
    friend DeclaredIq;
    static const IqFields<ReceiverJidIq> &fields()
    {
        static const IqFields<ReceiverJidIq> list{
            {"meeting-id", &ReceiverJidIq::m_meetingId, Need::Required},
            {"meeting-unique-id", &ReceiverJidIq::m_meetingUniqueId},
            {"receiver-jid", &ReceiverJidIq::m_receiverJid},
            {"status", &ReceiverJidIq::m_status, Need::Required},
            {"branding", &ReceiverJidIq::m_branding},
        };
        return list;
    }
    void readContent(const QDomElement &own)
    {
        // read() appends and does not clear, so the list should be empty beforehand: reading two
        // services into an object that already holds two gives four.
        receiverServices::read(own, m_services);
        m_lobby.parse(own);
    }
    void writeContent(QXmlStreamWriter *writer) const
    {
        receiverServices::write(writer, m_services);
        m_lobby.toXml(writer);
    }

    QString m_meetingId;
    QString m_meetingUniqueId;
    QString m_receiverJid;
    QString m_status;
    QString m_branding;
    QList<orvel::ServiceDefinition> m_services;
    Lobby m_lobby;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ReceiverJidIq)
