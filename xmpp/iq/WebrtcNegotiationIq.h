#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// One negotiation step of a call: an SDP offer or answer, or an ICE candidate
// (with its SDP media id and m-line index). The payload travels as CDATA.
class WebrtcNegotiationIq : public DeclaredIq<WebrtcNegotiationIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "webrtc-negotiation";

    static bool isWebrtcNegotiationIq(const QDomElement &iq) { return recognise(iq); }

    QString negotiationType() const { return m_negotiationType; }
    void setNegotiationType(const QString &negotiationType) { m_negotiationType = negotiationType; }
    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString sdpMid() const { return m_sdpMid; }
    void setSdpMid(const QString &sdpMid) { m_sdpMid = sdpMid; }
    int sdpMLineIndex() const { return m_sdpMLineIndex; }
    void setSdpMLineIndex(int sdpMLineIndex) { m_sdpMLineIndex = sdpMLineIndex; }

    QString payload() const { return m_payload; }
    void setPayload(const QString &payload) { m_payload = payload; }

private:
    friend DeclaredIq;
    static const IqFields<WebrtcNegotiationIq> &fields()
    {
        static const IqFields<WebrtcNegotiationIq> list{
            {"type", &WebrtcNegotiationIq::m_negotiationType, Need::Required},
            {"call-id", &WebrtcNegotiationIq::m_callId, Need::Required},
            {"sdp-m-id", &WebrtcNegotiationIq::m_sdpMid, Need::Optional, Read::WhenPresent},
            {"sdp-m-line-index", &WebrtcNegotiationIq::m_sdpMLineIndex, Need::Optional, Read::WhenPresent},
        };
        return list;
    }
    // The payload must be there as text (an absent text is refused).
    static bool recogniseContent(const QDomElement &own) { return !own.text().isNull(); }
    void readContent(const QDomElement &own) { m_payload = own.text(); }
    void writeContent(QXmlStreamWriter *writer) const { writer->writeCDATA(m_payload); }

    QString m_negotiationType;
    QString m_callId;
    QString m_sdpMid;
    int m_sdpMLineIndex = -1;
    QString m_payload;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::WebrtcNegotiationIq)
