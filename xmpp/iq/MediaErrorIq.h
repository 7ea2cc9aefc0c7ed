/*
 * Reports a failed media item with its error code, built from a stanza or, through the inherited
 * fromJson, from a signalling message.
 */
#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// The item failed; "errorCode" is chosen by the sender. Answers the request
// whose id it carries.
class MediaErrorIq : public MediaIdIq<MediaErrorIq>
{
public:
    static constexpr const char *kElement = "mediaError";

    static bool isMediaErrorIq(const QDomElement &iq) { return recognise(iq); }

    int errorCode() const { return m_errorCode; }
    void setErrorCode(int errorCode) { m_errorCode = errorCode; }

private:
    friend DeclaredIq;
    friend MediaCommandIq;
    static const IqFields<MediaErrorIq> &fields()
    {
        // This table hides the one in MediaIdIq, so "mediaId" has to be listed again.
        static const IqFields<MediaErrorIq> list{
            {"mediaId", &MediaErrorIq::m_mediaId, Need::Required},
            {"errorCode", &MediaErrorIq::m_errorCode, Need::Required},
        };
        return list;
    }
    // A message without an id leaves both the id and the type of the IQ untouched.
    void applyAnswerId(const QJsonObject &message) { answerWithId(message, QXmppIq::Error); }
    void readJsonPayload(const QJsonObject &message)
    {
        MediaIdIq::readJsonPayload(message);
        // A missing key or a value that is not a whole number gives 0.
        m_errorCode = message.value(QLatin1String("errorCode")).toInt();
    }

    int m_errorCode = 0;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MediaErrorIq)
