/*
 * Polls a call for its statistics on a timer and turns each text report into a JSON object. A tick
 * only asks; the report comes back later through the call's signal, where onReport parses it,
 * updates the frame counts, posts it and emits sampled. Reports without a framesSent value are
 * ignored altogether. The last frame count starts at -1, which means that no sent frame has been
 * seen yet.
 */
#include "SenderStats.h"

#include <cwrtc/Call.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

constexpr int kTickMs = 1000;
const char kSeparator[] = " | ";

// Text that is a number as a whole becomes a JSON number; anything else, such as an encoder's
// name, stays a string.
QJsonValue valueOf(const QString &text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? QJsonValue(value) : QJsonValue(text);
}

} // namespace

SenderStats::SenderStats(cwrtc::Call *call, const QUrl &postTo, QObject *parent)
    : QObject(parent)
    , m_call(call)
    , m_postTo(postTo)
{
    // The collector is on this machine: no proxy may take the posts away.
    m_network.setProxy(QNetworkProxy::NoProxy);
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        // The pointer turns null when the call is destroyed; later ticks then do nothing.
        if (m_call)
            m_call->requestLocalStats();
    });
    connect(call, &cwrtc::Call::localReportCompleted, this, &SenderStats::onReport);
}

QJsonObject SenderStats::outboundRtp(const QString &report)
{
    // Items are "label: value"; a few carry no label: "video/VP8 96" (the
    // codec), "1920x1080" (the track), "bwe:2500000 bytes" (the estimate).
    static const QRegularExpression codec(QStringLiteral("^(video|audio)/(\\S+) \\d+$"));
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    static const QRegularExpression estimate(QStringLiteral("^bwe:(\\d+)"));
    QJsonObject outbound{{QStringLiteral("type"), QStringLiteral("outbound-rtp")}};
    // The forms without a label are tried first and "label: value" last. An item that fits none of
    // them is skipped, and a repeated label keeps its last value.
    for (const QString &item : report.split(QLatin1String(kSeparator), Qt::SkipEmptyParts)) {
        if (const auto match = codec.match(item); match.hasMatch()) {
            // An audio codec is matched but not stored, so it cannot overwrite the video one.
            // "video/VP8 96" is stored as "video/VP8", without the payload number.
            if (match.captured(1) == QLatin1String("video"))
                outbound[QStringLiteral("mimeType")] = match.captured(1) + QLatin1Char('/') + match.captured(2);
        } else if (const auto match = size.match(item); match.hasMatch()) {
            outbound[QStringLiteral("frameWidth")] = match.captured(1).toDouble();
            outbound[QStringLiteral("frameHeight")] = match.captured(2).toDouble();
        } else if (const auto match = estimate.match(item); match.hasMatch()) {
            outbound[QStringLiteral("availableOutgoingBitrate")] = match.captured(1).toDouble();
        } else if (const int colon = item.indexOf(QLatin1String(": ")); colon > 0) {
            // The offset of 2 below skips the colon and the space: "qpSum: 1200" becomes qpSum
            // with the number 1200.
            const QString name = item.left(colon);
            // Our own per-interval figure, not a getStats member.
            if (!name.contains(QLatin1Char('(')))
                outbound[name] = valueOf(item.mid(colon + 2));
        }
    }
    return outbound;
}

void SenderStats::start(qint64 shareStartedAtMs)
{
    // The start time is only passed on in each post. The first request follows one timer interval
    // after this call.
    m_shareStartedAtMs = shareStartedAtMs;
    m_tick.start();
}

void SenderStats::stop()
{
    // Only the asking stops; a report already requested is still counted and posted when it
    // arrives.
    m_tick.stop();
}

void SenderStats::onReport(const QString &, const QString &report)
{
    const QJsonObject outbound = outboundRtp(report);
    if (!outbound.contains(QStringLiteral("framesSent")))
        return;
    const auto framesSent = qint64(outbound.value(QStringLiteral("framesSent")).toDouble());
    // Counts of 0, 0, 3, 18, 33 give the entries 15 and 15. The zeros are posted but not counted,
    // and the 3 is the baseline: it sets m_first and adds no entry of its own.
    if (m_lastFramesSent >= 0 || framesSent > 0) {
        if (m_lastFramesSent >= 0)
            m_framesPerSecond.append(framesSent - m_lastFramesSent);
        else
            m_first = outbound;
        m_lastFramesSent = framesSent;
    }
    m_last = outbound;
    post(outbound);
    Q_EMIT sampled();
}

void SenderStats::post(const QJsonObject &outbound)
{
    // An empty URL is not valid, so a run without a collector keeps its counts and posts nothing.
    if (!m_postTo.isValid())
        return;
    const QJsonObject body{{QStringLiteral("sender"), QStringLiteral("castwell")},
                           {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch())},
                           {QStringLiteral("shareStartedAt"), double(m_shareStartedAtMs)},
                           {QStringLiteral("stats"), QJsonArray{outbound}}};
    QNetworkRequest request(m_postTo);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The outcome is not looked at: a failed post loses that one sample and the next tick goes on.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
