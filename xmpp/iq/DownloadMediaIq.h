#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Asks to download the shared item.
class DownloadMediaIq : public MediaIdIq<DownloadMediaIq>
{
public:
    static constexpr const char *kElement = "downloadMedia";

    static bool isDownloadMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DownloadMediaIq)
