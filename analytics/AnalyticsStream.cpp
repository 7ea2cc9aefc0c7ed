/*
 * Stores the stream's values unchanged and supplies the texts under which its quality and protocol
 * are reported.
 */
#include "AnalyticsStream.h"

namespace orvel::cwanalytics {

AnalyticsStream::AnalyticsStream(const QString &id, bool audio, bool extraFps, StreamQuality quality, bool backControl,
                                 bool muteOnSharing, StreamProtocol protocol, QObject *parent)
    : QObject(parent), m_id(id), m_audio(audio), m_extraFps(extraFps), m_quality(quality), m_backControl(backControl),
      m_muteOnSharing(muteOnSharing), m_protocol(protocol)
{
}

QString AnalyticsStream::qualityName(StreamQuality quality)
{
    return quality == Low ? QStringLiteral("720") : QStringLiteral("1080");
}

QString AnalyticsStream::protocolName(StreamProtocol protocol)
{
    switch (protocol) {
    case Miracast: return QStringLiteral("miracast");
    case Googlecast: return QStringLiteral("googlecast");
    case Airplay: return QStringLiteral("airplay");
    // Leaves the switch for the shared return, so a value outside the enumeration is named
    // "webrtc" too. Without a default label, compilers can warn when a new protocol has no case.
    case Webrtc: break;
    }
    return QStringLiteral("webrtc");
}

} // namespace orvel::cwanalytics
