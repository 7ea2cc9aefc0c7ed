/*
 * Carries one stream's values from AnalyticsManager::markStream to
 * CWAnalyticsController::setStream, which copies them into its own context. It is read-only after
 * construction, so a changed stream has to be marked again.
 */
#pragma once

#include <QObject>
#include <QString>

namespace orvel::cwanalytics {

// The shared screen stream an analytics stream context is made from.
class AnalyticsStream : public QObject
{
    Q_OBJECT

public:
    // Low must stay 0: markStream compares its plain quality number with it.
    enum StreamQuality { Low = 0, High = 1 };
    Q_ENUM(StreamQuality)
    enum StreamProtocol { Webrtc = 0, Miracast = 1, Googlecast = 2, Airplay = 3 };
    Q_ENUM(StreamProtocol)

    AnalyticsStream(const QString &id, bool audio, bool extraFps, StreamQuality quality, bool backControl,
                    bool muteOnSharing, StreamProtocol protocol, QObject *parent = nullptr);

    QString id() const { return m_id; }
    bool audio() const { return m_audio; }
    bool extraFps() const { return m_extraFps; }
    StreamQuality quality() const { return m_quality; }
    bool backControl() const { return m_backControl; }
    bool muteOnSharing() const { return m_muteOnSharing; }
    // Already translated from the session type, whose numbers differ: session type 3 is Airplay,
    // and so is protocol 3, but session type 6 is Miracast, protocol 1.
    StreamProtocol protocol() const { return m_protocol; }

    // "720" or "1080".
    static QString qualityName(StreamQuality quality);
    // "webrtc", "miracast", "googlecast" or "airplay".
    static QString protocolName(StreamProtocol protocol);

private:
    QString m_id;
    bool m_audio;
    bool m_extraFps;
    StreamQuality m_quality;
    bool m_backControl;
    bool m_muteOnSharing;
    StreamProtocol m_protocol;
};

} // namespace orvel::cwanalytics
