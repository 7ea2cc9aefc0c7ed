/*
 * Announces the end of a meeting, identified by the meeting id alone.
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// The meetings service ended the meeting.
class MeetingTerminatedIq : public DeclaredIq<MeetingTerminatedIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "meeting-terminated";

    static bool isMeetingTerminatedIq(const QDomElement &iq) { return recognise(iq); }

    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

    // Explicit, so a plain string does not silently turn into an IQ. The default argument also
    // makes it the default constructor that the metatype declaration needs.
    explicit MeetingTerminatedIq(const QString &meetingId = {})
        : m_meetingId(meetingId)
    {
    }

private:
    friend DeclaredIq;
    static const IqFields<MeetingTerminatedIq> &fields()
    {
        // A single required entry; the id is the only value this class adds to its base.
        static const IqFields<MeetingTerminatedIq> list{
            {"meeting-id", &MeetingTerminatedIq::m_meetingId, Need::Required},
        };
        return list;
    }

    QString m_meetingId;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingTerminatedIq)
