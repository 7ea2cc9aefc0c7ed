/*
 * Holds the two levels of a meetings error as plain values. It derives straight from QXmppIq, so
 * it brings its own recognise and forReceipt instead of a field table. The setters change only the
 * object, as no method here writes these values to XML.
 */
#pragma once

#include <QDateTime>
#include <QXmppIq.h>

namespace xmpp::iq {

// The meetings service's error answer (read only): "error" with "code" and
// "type", holding "meetings" with "ts", "type" and the service's message.
class MeetingErrorIq : public QXmppIq
{
public:
    // The default argument is evaluated at each call, so an IQ built without a timestamp gets its
    // own construction time.
    explicit MeetingErrorIq(const QDateTime &timestamp = QDateTime::currentDateTime());

    static bool isMeetingErrorIq(const QDomElement &iq) { return recognise(iq); }
    static bool recognise(const QDomElement &iq);
    static MeetingErrorIq forReceipt() { return MeetingErrorIq(); }

    int errorCode() const { return m_errorCode; }
    void setErrorCode(int errorCode) { m_errorCode = errorCode; }
    QString errorType() const { return m_errorType; }
    void setErrorType(const QString &errorType) { m_errorType = errorType; }
    QString meetingsType() const { return m_meetingsType; }
    void setMeetingsType(const QString &meetingsType) { m_meetingsType = meetingsType; }
    QDateTime timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp) { m_timestamp = timestamp; }
    QString meetingMessage() const { return m_meetingMessage; }
    void setMeetingMessage(const QString &meetingMessage) { m_meetingMessage = meetingMessage; }

protected:
    // Called by QXmppIq while parsing, with the whole "iq" element, not its child.
    void parseElementFromChild(const QDomElement &iq) override;

private:
    int m_errorCode = 0;
    QString m_errorType;
    QString m_meetingsType;
    // Keeps the construction value when the stanza has no "ts".
    QDateTime m_timestamp;
    QString m_meetingMessage;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingErrorIq)
