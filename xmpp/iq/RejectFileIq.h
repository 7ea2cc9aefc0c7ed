/*
 * Supplies only the element name and a named recogniser; everything else comes from the CallFileIq
 * template.
 */
#pragma once

#include "CallFileIq.h"

namespace xmpp::iq {

// Refuses an offered file.
class RejectFileIq : public CallFileIq<RejectFileIq>
{
public:
    static constexpr const char *kElement = "reject-file";

    static bool isRejectFileIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RejectFileIq)
