#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// The receiver took the item; answers the "addMedia" request whose id it carries.
class MediaAddedIq : public MediaIdIq<MediaAddedIq>
{
public:
    static constexpr const char *kElement = "mediaAdded";

    static bool isMediaAddedIq(const QDomElement &iq) { return recognise(iq); }

private:
    friend class MediaCommandIq<MediaAddedIq>;
    void applyAnswerId(const QJsonObject &message) { answerWithId(message, QXmppIq::Result); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MediaAddedIq)
