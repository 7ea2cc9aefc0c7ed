/*
 * Flattens a libwebrtc statistics report into one line of text. OnStatsDelivered turns the report
 * into JSON, deliverJson checks it and walks its entries, and appendEntry adds text to m_stats for
 * the entry types it knows. The RTP entries are printed from the two tables below, followed by a
 * bit rate worked out from the byte count of the previous report. The finished line leaves through
 * the local or the remote signal, depending on the course given at construction.
 */
#include "StatsCollectorCallback.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cwrtc {

namespace {

// Follows every item, the last one included, so a finished line ends with it.
const char kSeparator[] = " | ";

// Counters as 64-bit integers: JSON numbers arrive as doubles, and
// QJsonValue::toInt gives 0 for anything beyond 32 bits, which a byte
// counter passes about 71 minutes into a share at the default cap.
qint64 counter(const QJsonObject &entry, const char *member)
{
    return qint64(entry.value(QLatin1String(member)).toDouble(0));
}

QString intText(const QJsonObject &entry, const char *member)
{
    return QString::number(counter(entry, member));
}

// Six significant digits: 0.0123456789 becomes "0.0123457", and a large value switches to exponent
// form. A missing member reads as 0.
QString realText(const QJsonObject &entry, const char *member)
{
    return QString::number(entry.value(QLatin1String(member)).toDouble(0), 'g', 6);
}

// A missing member, or one that is not a JSON string, gives an empty text.
QString text(const QJsonObject &entry, const char *member)
{
    return entry.value(QLatin1String(member)).toString();
}

bool has(const QJsonObject &entry, const char *member)
{
    return entry.contains(QLatin1String(member));
}

enum Form { Int, Real, Text };

// One printed item: the label goes out as it stands, member is the JSON key looked up, and form
// picks the conversion. Label and key can differ, as in "packetReceived: ", which reads
// packetsReceived.
struct Item
{
    const char *label;
    const char *member;
    Form form;
};

// The order here is the order of the items in the output line.
const Item kInbound[] = {
    {"jitter: ", "jitter", Real},
    {"framesReceived: ", "framesReceived", Int},
    {"framesPerSecond: ", "framesPerSecond", Real},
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
    {"framesPerSecond: ", "framesPerSecond", Real},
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

// An absent member still yields a value, 0 or an empty text, so each table item appears in the
// line whether or not the report has it.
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

} // namespace

// Shifting by 7 divides by 128, close to the exact 125 bytes per kilobit. A growth of 1,280,000
// bytes in one second gives 10,000, where the exact rate is 10,240 kbit/s. With last still at 0,
// the first report counts all bytes so far as growth.
qint64 StatsCollectorCallback::bitrate(qint64 bytes, qint64 &last)
{
    const qint64 delta = bytes - last;
    last = bytes;
    return delta >> 7;
}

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
    // An empty string that is not null passes this test and is stopped below, because it does not
    // parse to an array.
    if (json.isNull()) {
        qDebug() << "json is null.";
        return;
    }
    // Malformed JSON gives a null document, which is not an array either, so parse errors leave by
    // the same return.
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
    // Cleared only once the report has passed the checks: a rejected report emits nothing and
    // leaves both the text and the byte counters as they were.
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
    // An entry adds its text only when both members are there, so no half-filled pair is printed.
    // Payload type 102 with mimeType video/H264 gives "video/H264 102 | ".
    if (type == QLatin1String("codec")) {
        if (has(entry, "mimeType") && has(entry, "payloadType"))
            m_stats += text(entry, "mimeType") + QLatin1Char(' ') + intText(entry, "payloadType") + kSeparator;
    } else if (type == QLatin1String("local-candidate")) {
        if (has(entry, "networkType") && has(entry, "protocol"))
            m_stats += text(entry, "networkType") + QLatin1Char('/') + text(entry, "protocol") + kSeparator;
    } else if (type == QLatin1String("track")) {
        // A 1920 by 1080 frame is printed as "1920x1080 | ".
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
    // The last byte count belongs to the object and not to the entry, so the rate is a stream's
    // own growth when the report has one inbound entry.
    const qint64 rate = bitrate(counter(entry, "bytesReceived"), m_lastBytesReceived);
    m_stats += QLatin1String("bitrate(kbps): ") + QString::number(rate) + kSeparator;
}

void StatsCollectorCallback::appendOutbound(const QJsonObject &entry)
{
    for (const Item &item : kOutbound)
        m_stats += QLatin1String(item.label) + itemText(entry, item) + kSeparator;
    // Sent bytes have their own last value; sharing it with received bytes would mix the two
    // directions in one difference.
    const qint64 rate = bitrate(counter(entry, "bytesSent"), m_lastBytesSent);
    m_stats += QLatin1String("bitrate(kbps): ") + QString::number(rate) + kSeparator;
}

} // namespace cwrtc
