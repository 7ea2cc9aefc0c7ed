/*
 * Recognises and reads the meetings service's error answer. The check demands both nested elements
 * and their attributes, while the parser accepts gaps and fills what it finds.
 */
#include "MeetingErrorIq.h"

#include "IqField.h"

namespace xmpp::iq {

namespace {

const QString kError = QStringLiteral("error");
const QString kMeetings = QStringLiteral("meetings");
const QString kCode = QStringLiteral("code");
const QString kType = QStringLiteral("type");
const QString kTs = QStringLiteral("ts");

} // namespace

MeetingErrorIq::MeetingErrorIq(const QDateTime &timestamp)
    : QXmppIq(QXmppIq::Error)
    , m_timestamp(timestamp)
{
}

// The inner "meetings" is not checked for its namespace.
bool MeetingErrorIq::recognise(const QDomElement &iq)
{
    const QDomElement error = iq.firstChildElement(kError);
    // Only presence counts here: an empty "code" passes, and the parser then keeps the earlier
    // error code.
    if (error.isNull() || !error.hasAttribute(kCode) || !error.hasAttribute(kType))
        return false;
    const QDomElement meetings = error.firstChildElement(kMeetings);
    return !meetings.isNull() && meetings.hasAttribute(kTs) && meetings.hasAttribute(kType);
}

void MeetingErrorIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement error = iq.firstChildElement(kError);
    if (error.isNull())
        return;
    const QString code = error.attribute(kCode);
    // Text that is not a number gives 0, the same as the initial value.
    if (!code.isEmpty())
        m_errorCode = code.toInt();
    m_errorType = error.attribute(kType);
    const QDomElement meetings = error.firstChildElement(kMeetings);
    // The outer code and type are already stored at this point; the timestamp, inner type and
    // message keep their earlier values.
    if (meetings.isNull())
        return;
    const QString ts = meetings.attribute(kTs);
    if (!ts.isEmpty())
        m_timestamp = wire::readMilliseconds(ts);
    m_meetingsType = meetings.attribute(kType);
    // Collects the text of nested elements too, not just the direct text.
    m_meetingMessage = meetings.text();
}

} // namespace xmpp::iq
