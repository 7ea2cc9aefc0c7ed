/*
 * Carries a meeting id as the optional attribute "meeting-id", bound in a field list from which
 * reading and writing are both derived.
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// Leaves the meeting's lobby (sent only).
class ExitLobbyIq : public DeclaredIq<ExitLobbyIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "exit-lobby";


    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

    explicit ExitLobbyIq(const QString &meetingId = {})
        : m_meetingId(meetingId)
    {
    }

private:
    friend DeclaredIq;
    static const IqFields<ExitLobbyIq> &fields()
    {
        // An empty meeting id is left out of the element, because empty texts are not written as
        // attributes.
        static const IqFields<ExitLobbyIq> list{
            {"meeting-id", &ExitLobbyIq::m_meetingId},
        };
        return list;
    }

    QString m_meetingId;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ExitLobbyIq)
