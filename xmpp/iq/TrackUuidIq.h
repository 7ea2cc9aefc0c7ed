/*
 * Describes a signalling IQ through a static table that pairs four wire names with the string
 * members holding their values. The inherited DeclaredIq code reaches that table through fields(),
 * so the class itself contains no parsing or writing code.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Ties the WebRTC track and stream ids of a sent track to the application track uuid.
class TrackUuidIq : public DeclaredIq<TrackUuidIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "track-uuid";

    static bool isTrackUuidIq(const QDomElement &iq) { return recognise(iq); }

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString trackId() const { return m_trackId; }
    void setTrackId(const QString &trackId) { m_trackId = trackId; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    QString mediaStreamId() const { return m_mediaStreamId; }
    void setMediaStreamId(const QString &mediaStreamId) { m_mediaStreamId = mediaStreamId; }

private:
    // Needed because fields() is private and the base has to call it.
    friend DeclaredIq;
    static const IqFields<TrackUuidIq> &fields()
    {
        // Built once, on the first call. It holds member pointers rather than values, so one table
        // serves every instance.
        static const IqFields<TrackUuidIq> list{
            {"call-id", &TrackUuidIq::m_callId, Need::Required},
            {"track-id", &TrackUuidIq::m_trackId, Need::Required},
            {"uuid", &TrackUuidIq::m_uuid, Need::Required},
            {"mediaStream-id", &TrackUuidIq::m_mediaStreamId, Need::Required},
        };
        return list;
    }

    QString m_callId;
    QString m_trackId;
    QString m_uuid;
    QString m_mediaStreamId;
};

} // namespace xmpp::iq

// Lets a QVariant hold the IQ; the macro has to stay outside the namespace.
Q_DECLARE_METATYPE(xmpp::iq::TrackUuidIq)
