/*
 * Carries no data of its own: the element name is the whole message, so there is no file name to
 * match against an offer.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Cancels the current file offer.
class ShareFileCancelIq : public DeclaredIq<ShareFileCancelIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "share-file-cancel";

    static bool isShareFileCancelIq(const QDomElement &iq) { return recognise(iq); }

private:
    friend DeclaredIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ShareFileCancelIq)
