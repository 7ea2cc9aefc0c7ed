/*
 * Gives lobby notices their common values, accessors and field table, so that a subclass adds
 * little more than its element name and type.
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// Shape of the meetings service's notices about one client of a lobby.
template <typename Derived>
class LobbyNoticeIq : public DeclaredIq<Derived, MeetingsIq>
{
public:
    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString method() const { return m_method; }
    void setMethod(const QString &method) { m_method = method; }

    explicit LobbyNoticeIq(const QString &meetingId = {}, const QString &clientJid = {}, const QString &method = {})
        : m_meetingId(meetingId)
        , m_clientJid(clientJid)
        , m_method(method)
    {
    }

protected:
    // The base can reach the protected fields() only through this friendship.
    friend class DeclaredIq<Derived, MeetingsIq>;
    static const IqFields<Derived> &fields()
    {
        // Each Derived has its own static list, because the template is instantiated once per
        // notice class. Only "meeting-id" is marked required, so the other two may be left empty.
        static const IqFields<Derived> list{
            {"meeting-id", &LobbyNoticeIq::m_meetingId, Need::Required},
            {"client-jid", &LobbyNoticeIq::m_clientJid},
            {"method", &LobbyNoticeIq::m_method},
        };
        return list;
    }

    QString m_meetingId;
    QString m_clientJid;
    QString m_method;
};

} // namespace xmpp::iq
