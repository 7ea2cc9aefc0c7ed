#pragma once

#include "FileNameIq.h"

namespace xmpp::iq {

// The named file has been downloaded.
class ShareFileDownloadedIq : public FileNameIq<ShareFileDownloadedIq>
{
public:
    static constexpr const char *kElement = "file-downloaded";

    static bool isShareFileDownloadedIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ShareFileDownloadedIq)
