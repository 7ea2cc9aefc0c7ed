/*
 * Holds one presentation action as typed members, with a table that ties each XML attribute to its
 * member. The private table in fields() is open to the DeclaredIq base through the friend
 * declaration, so a new setting needs a member and a table row. Only message and presentationId
 * are marked as required.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Describes a presentation action with its quality and sound settings.
class PresentationIq : public DeclaredIq<PresentationIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "presentation";

    static bool isPresentationIq(const QDomElement &iq) { return recognise(iq); }

    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }
    QString presentationId() const { return m_presentationId; }
    void setPresentationId(const QString &presentationId) { m_presentationId = presentationId; }
    QString quality() const { return m_quality; }
    void setQuality(const QString &quality) { m_quality = quality; }
    bool shareAudio() const { return m_shareAudio; }
    void setShareAudio(bool shareAudio) { m_shareAudio = shareAudio; }

    // There is no default constructor, so a caller has to choose the sound setting; forReceipt()
    // passes empty texts and true.
    PresentationIq(const QString &message, const QString &presentationId, const QString &quality,
                   const bool &shareAudio)
        : m_message(message)
        , m_presentationId(presentationId)
        , m_quality(quality)
        , m_shareAudio(shareAudio)
    {
    }

    // Received presentations start from sharing sound; the stanza decides.
    static PresentationIq forReceipt() { return PresentationIq({}, {}, {}, true); }

private:
    friend DeclaredIq;
    static const IqFields<PresentationIq> &fields()
    {
        // Built once, on the first call, and shared by all instances, which works because it holds
        // member pointers and not values.
        static const IqFields<PresentationIq> list{
            {"message", &PresentationIq::m_message, Need::Required},
            {"presentationId", &PresentationIq::m_presentationId, Need::Required},
            {"quality", &PresentationIq::m_quality},
            {"share-audio", &PresentationIq::m_shareAudio},
        };
        return list;
    }

    QString m_message;
    QString m_presentationId;
    QString m_quality;
    bool m_shareAudio = false;
};

} // namespace xmpp::iq
