#pragma once

#include "FamilyIq.h"

namespace xmpp::iq {

// Base of the media family: payload "media" with "ts", "from" and "to".
class MediaIq : public FamilyIq<&IqFamily::media, 2>
{
public:
    using FamilyIq::FamilyIq;

    QString fromUuid() const { return uid(0); }
    void setFromUuid(const QString &fromUuid) { setUid(0, fromUuid); }
    QString toUuid() const { return uid(1); }
    void setToUuid(const QString &toUuid) { setUid(1, toUuid); }

    static bool isMediaIq(const QDomElement &iq) { return recognisesFamily(iq); }
};

} // namespace xmpp::iq
