#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Cancels the download of the shared item.
class CancelDownloadIq : public MediaIdIq<CancelDownloadIq>
{
public:
    static constexpr const char *kElement = "cancelDownload";

    static bool isCancelDownloadIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CancelDownloadIq)
