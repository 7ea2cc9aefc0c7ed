/*
 * Names the meeting to end by its id, given at construction or through the setter, and maps it to
 * "meeting-id" in fields().
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// Asks the meetings service to end the meeting.
class TerminateMeetingIq : public DeclaredIq<TerminateMeetingIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "terminate-meeting";

    static bool isTerminateMeetingIq(const QDomElement &iq) { return recognise(iq); }

    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

    // The default argument keeps the type default constructible, as its metatype needs; explicit
    // stops a plain string from turning into a terminate request.
    explicit TerminateMeetingIq(const QString &meetingId = {})
        : m_meetingId(meetingId)
    {
    }

private:
    friend DeclaredIq;
    static const IqFields<TerminateMeetingIq> &fields()
    {
        static const IqFields<TerminateMeetingIq> list{
            {"meeting-id", &TerminateMeetingIq::m_meetingId, Need::Required},
        };
        return list;
    }

    QString m_meetingId;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::TerminateMeetingIq)
