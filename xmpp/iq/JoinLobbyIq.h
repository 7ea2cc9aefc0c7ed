/*
 * Sends the meeting id and branding as attributes but the display name as a child element. The
 * field list covers the two attributes, and readContent() and writeContent() handle the name
 * beside it.
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// Enters the meeting's lobby under a display name (sent only).
class JoinLobbyIq : public DeclaredIq<JoinLobbyIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "join-lobby";


    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }

    // With defaults for all parameters this is also the default constructor.
    JoinLobbyIq(const QString &meetingId = {}, const QString &branding = {}, const QString &name = {})
        : m_meetingId(meetingId)
        , m_branding(branding)
        , m_name(name)
    {
    }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

private:
    friend DeclaredIq;
    static const IqFields<JoinLobbyIq> &fields()
    {
        // The name is missing here on purpose: a listed field would be written as an attribute.
        static const IqFields<JoinLobbyIq> list{
            {"meeting-id", &JoinLobbyIq::m_meetingId},
            {"branding", &JoinLobbyIq::m_branding},
        };
        return list;
    }
    void readContent(const QDomElement &own)
    {
        // Without a name element the current name stays, whereas an empty one clears it. The
        // listed attributes differ: when absent, they become empty.
        const QDomElement name = own.firstChildElement(QStringLiteral("name"));
        if (!name.isNull())
            m_name = name.text();
    }
    // The name element is always there, empty for an empty name.
    void writeContent(QXmlStreamWriter *writer) const { writer->writeTextElement(QStringLiteral("name"), m_name); }

    QString m_meetingId;
    QString m_branding;
    QString m_name;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::JoinLobbyIq)
