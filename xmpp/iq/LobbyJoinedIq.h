/*
 * Carries a lobby entry notice as typed values. The three values listed in fields() are handled
 * through the table, while the name travels as a child element through readContent and
 * writeContent. A value added to the class therefore needs either a table entry or a line in both
 * content methods.
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// A client entered the lobby; "join-ts" stays text.
class LobbyJoinedIq : public DeclaredIq<LobbyJoinedIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "lobby-joined";
    static constexpr QXmppIq::Type kType = QXmppIq::Get;

    static bool isLobbyJoinedIq(const QDomElement &iq) { return recognise(iq); }

    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString joinTs() const { return m_joinTs; }
    void setJoinTs(const QString &joinTs) { m_joinTs = joinTs; }
    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }

    LobbyJoinedIq(const QString &meetingId = {}, const QString &joinTs = {}, const QString &clientJid = {},
                  const QString &name = {})
        : m_meetingId(meetingId)
        , m_joinTs(joinTs)
        , m_clientJid(clientJid)
        , m_name(name)
    {
    }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

private:
    friend DeclaredIq;
    static const IqFields<LobbyJoinedIq> &fields()
    {
        // Built on the first call and shared by all LobbyJoinedIq objects, since the entries are
        // member pointers and hold no object's data.
        static const IqFields<LobbyJoinedIq> list{
            {"meeting-id", &LobbyJoinedIq::m_meetingId, Need::Required},
            {"join-ts", &LobbyJoinedIq::m_joinTs, Need::Required},
            {"client-jid", &LobbyJoinedIq::m_clientJid},
        };
        return list;
    }
    // Without a "name" child the text is empty, so an earlier name is cleared, not kept.
    void readContent(const QDomElement &own) { m_name = own.firstChildElement(QStringLiteral("name")).text(); }
    void writeContent(QXmlStreamWriter *writer) const
    {
        // An empty name writes no element, which readContent turns back into an empty name.
        if (!m_name.isEmpty())
            writer->writeTextElement(QStringLiteral("name"), m_name);
    }

    QString m_meetingId;
    QString m_joinTs;
    QString m_clientJid;
    QString m_name;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyJoinedIq)
