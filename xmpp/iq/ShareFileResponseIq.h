/*
 * Answers a file offer with the file's name and a yes or no, both mapped to wire names in
 * fields().
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Takes (or refuses) an offered file.
class ShareFileResponseIq : public DeclaredIq<ShareFileResponseIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "share-file-response";

    static bool isShareFileResponseIq(const QDomElement &iq) { return recognise(iq); }

    QString filename() const { return m_filename; }
    void setFilename(const QString &filename) { m_filename = filename; }
    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted) { m_accepted = accepted; }

private:
    friend DeclaredIq;
    static const IqFields<ShareFileResponseIq> &fields()
    {
        // The name is marked Required beside the answer because it is what ties the answer to an
        // offer.
        static const IqFields<ShareFileResponseIq> list{
            {"filename", &ShareFileResponseIq::m_filename, Need::Required},
            {"accepted", &ShareFileResponseIq::m_accepted, Need::Required},
        };
        return list;
    }

    QString m_filename;
    // Starts as a refusal, so accepting a file takes an explicit setAccepted(true).
    bool m_accepted = false;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ShareFileResponseIq)
