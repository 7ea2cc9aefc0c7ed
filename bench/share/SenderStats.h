#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVector>

namespace cwrtc {
class Call;
}

// Once a second, asks the call for its sender statistics, turns the
// engine's report into an "outbound-rtp" object under W3C getStats names
// (framesEncoded, totalEncodeTime, qpSum, bytesSent, targetBitrate when the
// engine gives it, ...) and, when a URL is given, POSTs
//   {"sender": ..., "timestamp": <ms since the epoch>,
//    "shareStartedAt": <ms since the epoch>, "stats": [<outbound-rtp>]}
// to it, the same form the comparison's browser page posts. Keeps the frames
// sent in every second from the first frame on. Main thread only.
class SenderStats : public QObject
{
    Q_OBJECT

public:
    SenderStats(cwrtc::Call *call, const QUrl &postTo, QObject *parent = nullptr);

    // The engine's report ("label: value | ...") as one outbound-rtp object.
    static QJsonObject outboundRtp(const QString &report);

    void start(qint64 shareStartedAtMs);
    void stop();
    // Frames sent in each second since the first sent frame.
    QVector<qint64> framesPerSecond() const { return m_framesPerSecond; }
    QJsonObject first() const { return m_first; }
    QJsonObject last() const { return m_last; }

Q_SIGNALS:
    void sampled();

private:
    void onReport(const QString &descriptor, const QString &report);
    void post(const QJsonObject &outbound);

    QPointer<cwrtc::Call> m_call;
    QUrl m_postTo;
    QNetworkAccessManager m_network;
    QTimer m_tick;
    qint64 m_shareStartedAtMs = 0;
    qint64 m_lastFramesSent = -1;
    QVector<qint64> m_framesPerSecond;
    QJsonObject m_first;
    QJsonObject m_last;
};
