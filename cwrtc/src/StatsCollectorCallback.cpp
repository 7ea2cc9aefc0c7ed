#include "StatsCollectorCallback.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cwrtc {

namespace {

const char kSeparator[] = " | ";

QString intText(const QJsonObject &entry, const char *member)
{
    return QString::number(entry.value(QLatin1String(member)).toInt(0));
}

QString realText(const QJsonObject &entry, const char *member)
{
    return QString::number(entry.value(QLatin1String(member)).toDouble(0), 'g', 6);
}

QString text(const QJsonObject &entry, const char *member)
{
    return entry.value(QLatin1String(member)).toString();
}

bool has(const QJsonObject &entry, const char *member)
{
    return entry.contains(QLatin1String(member));
}

enum Form { Int, Real, Text };

struct Item
{
    const char *label;
    const char *member;
    Form form;
};

const Item kInbound[] = {
    {"jitter: ", "jitter", Real},
    {"framesReceived: ", "framesReceived", Int},
    {"framesPerSecond: ", "framesPerSecond", Int},
    {"firCount: ", "firCount", Int},
    {"pliCount: ", "pliCount", Int},
    {"nackCount: ", "nackCount", Int},
    {"packetReceived: ", "packetsReceived", Int},
    {"packetLost: ", "packetsLost", Int},
    {"framesDecoded: ", "framesDecoded", Int},
    {"totalDecodeTime: ", "totalDecodeTime", Real},
    {"totalInterFrameDelay: ", "totalInterFrameDelay", Real},
    {"totalSquaredInterFrameDelay: ", "totalSquaredInterFrameDelay", Real},
    {"keyFrameDecoded: ", "keyFramesDecoded", Int},
    {"framesDropped: ", "framesDropped", Int},
    {"decoderImplementation: ", "decoderImplementation", Text},
    {"bytesReceived: ", "bytesReceived", Int},
};

const Item kOutbound[] = {
    {"id: ", "id", Text},
    {"trackId: ", "trackId", Text},
    {"bytesSent: ", "bytesSent", Int},
    {"framesSent: ", "framesSent", Int},
    {"headerBytesSent: ", "headerBytesSent", Int},
    {"framesPerSecond: ", "framesPerSecond", Int},
    {"hugeFramesSent: ", "hugeFramesSent", Int},
    {"firCount: ", "firCount", Int},
    {"pliCount: ", "pliCount", Int},
    {"qpSum: ", "qpSum", Int},
    {"qualityLimitationReason: ", "qualityLimitationReason", Text},
    {"qualityLimitationResolutionChanges: ", "qualityLimitationResolutionChanges", Int},
    {"nackCount: ", "nackCount", Int},
    {"packetsSent: ", "packetsSent", Int},
    {"framesEncoded: ", "framesEncoded", Int},
    {"keyFramesEncoded: ", "keyFramesEncoded", Int},
    {"totalEncodeTime: ", "totalEncodeTime", Real},
    {"totalEncodedBytesTarget: ", "totalEncodedBytesTarget", Int},
    {"totalPacketSendDelay: ", "totalPacketSendDelay", Real},
    {"encoderImplementation: ", "encoderImplementation", Text},
    {"retransmittedBytesSent: ", "retransmittedBytesSent", Int},
    {"retransmittedPacketsSent: ", "retransmittedPacketsSent", Int},
};

QString itemText(const QJsonObject &entry, const Item &item)
{
    switch (item.form) {
    case Int:
        return intText(entry, item.member);
    case Real:
        return realText(entry, item.member);
    case Text:
        return text(entry, item.member);
    }
    return QString();
}

// Bytes since the last report, shifted right by 7 with the sign kept: kbit/s
// when reports come once a second. 32-bit arithmetic throughout.
qint32 bitrate(qint32 bytes, qint32 &last)
{
    const qint32 delta = qint32(quint32(bytes) - quint32(last));
    last = bytes;
    return delta >> 7;
}

} // namespace

StatsCollectorCallback::StatsCollectorCallback(const PeerConfig::TrackCourse &course, const QString &descriptor,
                                               QObject *parent)
    : QObject(parent)
    , m_course(course)
    , m_descriptor(descriptor)
{
}

void StatsCollectorCallback::OnStatsDelivered(const rtc::scoped_refptr<const webrtc::RTCStatsReport> &report)
{
    if (!report) {
        qDebug() << "json is null.";
        return;
    }
    deliverJson(QString::fromStdString(report->ToJson()));
}

void StatsCollectorCallback::deliverJson(const QString &json)
{
    if (json.isNull()) {
        qDebug() << "json is null.";
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray()) {
        qDebug() << "jsonDoc is null.";
        return;
    }
    const QJsonArray entries = document.array();
    if (entries.isEmpty()) {
        qDebug() << "jsonArray is null";
        return;
    }
    m_stats.clear();
    for (const QJsonValue &value : entries) {
        if (value.isObject() && value.toObject().contains(QLatin1String("type")))
            appendEntry(value.toObject());
    }
    if (m_course == PeerConfig::Local)
        Q_EMIT localReportCompleted(m_descriptor, m_stats);
    else
        Q_EMIT remoteReportCompleted(m_descriptor, m_stats);
}

void StatsCollectorCallback::appendEntry(const QJsonObject &entry)
{
    const QString type = entry.value(QLatin1String("type")).toString();
    if (type == QLatin1String("codec")) {
        if (has(entry, "mimeType") && has(entry, "payloadType"))
            m_stats += text(entry, "mimeType") + QLatin1Char(' ') + intText(entry, "payloadType") + kSeparator;
    } else if (type == QLatin1String("local-candidate")) {
        if (has(entry, "networkType") && has(entry, "protocol"))
            m_stats += text(entry, "networkType") + QLatin1Char('/') + text(entry, "protocol") + kSeparator;
    } else if (type == QLatin1String("track")) {
        if (has(entry, "frameWidth") && has(entry, "frameHeight"))
            m_stats += intText(entry, "frameWidth") + QLatin1Char('x') + intText(entry, "frameHeight") + kSeparator;
    } else if (type == QLatin1String("candidate-pair")) {
        if (has(entry, "availableOutgoingBitrate"))
            m_stats += QLatin1String("bwe:") + intText(entry, "availableOutgoingBitrate") + QLatin1String(" bytes")
                + kSeparator;
    } else if (type == QLatin1String("inbound-rtp")) {
        appendInbound(entry);
    } else if (type == QLatin1String("outbound-rtp")) {
        appendOutbound(entry);
    }
}

void StatsCollectorCallback::appendInbound(const QJsonObject &entry)
{
    for (const Item &item : kInbound)
        m_stats += QLatin1String(item.label) + itemText(entry, item) + kSeparator;
    const qint32 rate = bitrate(entry.value(QLatin1String("bytesReceived")).toInt(0), m_lastBytesReceived);
    m_stats += QLatin1String("bitrate(kbps): ") + QString::number(rate) + kSeparator;
}

void StatsCollectorCallback::appendOutbound(const QJsonObject &entry)
{
    for (const Item &item : kOutbound)
        m_stats += QLatin1String(item.label) + itemText(entry, item) + kSeparator;
    const qint32 rate = bitrate(entry.value(QLatin1String("bytesSent")).toInt(0), m_lastBytesSent);
    m_stats += QLatin1String("bitrate(kbps): ") + QString::number(rate) + kSeparator;
}

} // namespace cwrtc
