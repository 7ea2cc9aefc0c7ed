/*
 * Pairs a stream id with a label; the class declares only its element name, accessors and field
 * table, and leaves recognising to the inherited recognise.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Attaches a label to a media stream id.
class MediaStreamLabelIq : public DeclaredIq<MediaStreamLabelIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "mediastream-label";

    static bool isMediaStreamLabelIq(const QDomElement &iq) { return recognise(iq); }

    QString stream() const { return m_stream; }
    void setStream(const QString &stream) { m_stream = stream; }
    QString label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }

private:
    friend DeclaredIq;
    static const IqFields<MediaStreamLabelIq> &fields()
    {
        // Both values are marked required. The table ties each wire name to its member, so
        // renaming a member is harmless while changing a string changes the protocol.
        static const IqFields<MediaStreamLabelIq> list{
            {"stream", &MediaStreamLabelIq::m_stream, Need::Required},
            {"label", &MediaStreamLabelIq::m_label, Need::Required},
        };
        return list;
    }

    QString m_stream;
    QString m_label;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MediaStreamLabelIq)
