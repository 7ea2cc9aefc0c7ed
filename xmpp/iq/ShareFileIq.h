#pragma once

#include "FileNameIq.h"

namespace xmpp::iq {

// Offers a file by name.
class ShareFileIq : public FileNameIq<ShareFileIq>
{
public:
    static constexpr const char *kElement = "share-file";

    static bool isShareFileIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ShareFileIq)
