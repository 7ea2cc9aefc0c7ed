/*
 * Describes a meetings query through a field table that DeclaredIq can reach as a friend. The two
 * fields differ in direction: the meeting id travels both ways, while the api version only goes
 * out. An object meant to be filled from a received stanza therefore starts from forReceipt().
 */
#pragma once

#include "DeclaredIq.h"
#include "MeetingsIq.h"

namespace xmpp::iq {

// Asks which receiver hosts a meeting id. The api version is only written: a
// received request reports the version this client speaks.
class RequestReceiverJidIq : public DeclaredIq<RequestReceiverJidIq, MeetingsIq>
{
public:
    static constexpr const char *kElement = "request-receiver-jid";
    // An XMPP get must be answered with a result or an error.
    static constexpr QXmppIq::Type kType = QXmppIq::Get;

    static bool isRequestReceiverJidIq(const QDomElement &iq) { return recognise(iq); }

    QString meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    QString apiVersion() const { return m_apiVersion; }
    void setApiVersion(const QString &apiVersion) { m_apiVersion = apiVersion; }

    RequestReceiverJidIq(const QString &meetingId = {}, const QString &apiVersion = {})
        : m_meetingId(meetingId)
        , m_apiVersion(apiVersion)
    {
    }

    // Presets the version because reading never fills it: a request that arrives with "2.0" still
    // reports "1.0" here.
    static RequestReceiverJidIq forReceipt() { return RequestReceiverJidIq({}, QStringLiteral("1.0")); }

private:
    friend DeclaredIq;
    static const IqFields<RequestReceiverJidIq> &fields()
    {
        static const IqFields<RequestReceiverJidIq> list{
            {"meeting-id", &RequestReceiverJidIq::m_meetingId, Need::Required},
            {"api-version", &RequestReceiverJidIq::m_apiVersion, Need::Optional, Read::Never},
        };
        return list;
    }

    QString m_meetingId;
    QString m_apiVersion;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RequestReceiverJidIq)
