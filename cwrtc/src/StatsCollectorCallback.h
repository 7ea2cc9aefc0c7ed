#pragma once

// Private to the media engine (includes libwebrtc).

#include "PeerConfig.h"

#include "api/peer_connection_interface.h"
#include "api/stats/rtc_stats_collector_callback.h"

#include <QObject>
#include <QString>

namespace cwrtc {

// Turns one statistics report of a track into one line of "label value | "
// items. libwebrtc delivers reports on its signalling thread; the signals are
// emitted there. One report at a time; the byte counters carry over from one
// report to the next, so each report's bit rate is the growth since the last.
class StatsCollectorCallback : public QObject, public webrtc::RTCStatsCollectorCallback
{
    Q_OBJECT

public:
    StatsCollectorCallback(const PeerConfig::TrackCourse &course, const QString &descriptor,
                           QObject *parent = nullptr);

    void OnStatsDelivered(const rtc::scoped_refptr<const webrtc::RTCStatsReport> &report) override;
    // The report in libwebrtc's JSON form (an array of entries).
    void deliverJson(const QString &json);

    // Bytes since the last report (then stored as the last), shifted right by
    // 7 with the sign kept: kbit/s when reports come once a second; a count
    // that falls (a new stream) gives a negative rate once. 64-bit, so the
    // rate stays right past 2^31 and 2^32 bytes.
    static qint64 bitrate(qint64 bytes, qint64 &last);

Q_SIGNALS:
    void localReportCompleted(QString descriptor, QString stats);
    void remoteReportCompleted(QString descriptor, QString stats);

private:
    void appendEntry(const QJsonObject &entry);
    void appendInbound(const QJsonObject &entry);
    void appendOutbound(const QJsonObject &entry);

    PeerConfig::TrackCourse m_course;
    QString m_descriptor;
    QString m_stats;
    qint64 m_lastBytesReceived = 0;
    qint64 m_lastBytesSent = 0;
};

} // namespace cwrtc
