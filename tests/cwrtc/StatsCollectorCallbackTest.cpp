#include "StatsCollectorCallback.h"

#include "api/make_ref_counted.h"

#include "TestMain.h"

using cwrtc::PeerConfig;
using cwrtc::StatsCollectorCallback;

namespace {

// The report text that one JSON report gives, from a fresh callback.
QString reportOf(const QString &json, PeerConfig::TrackCourse course = PeerConfig::Remote)
{
    auto callback = rtc::make_ref_counted<StatsCollectorCallback>(course, QStringLiteral("screen"));
    QSignalSpy local(callback.get(), &StatsCollectorCallback::localReportCompleted);
    QSignalSpy remote(callback.get(), &StatsCollectorCallback::remoteReportCompleted);
    callback->deliverJson(json);
    QSignalSpy &spy = course == PeerConfig::Local ? local : remote;
    if ((course == PeerConfig::Local ? remote : local).count() != 0 || spy.count() != 1)
        return QStringLiteral("<no single report>");
    return spy.first().at(1).toString();
}

} // namespace

class StatsCollectorCallbackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesGiveTheirItems_data();
    void entriesGiveTheirItems();
    void unreadableReportsGiveNoSignal_data();
    void unreadableReportsGiveNoSignal();
    void inboundItemsComeInOrder();
    void outboundItemsComeInOrder();
    void bitrateIsTheGrowthSinceTheLastReport();
    void countersBeyond32BitsKeepTheirValueAndRate_data();
    void countersBeyond32BitsKeepTheirValueAndRate();
};

void StatsCollectorCallbackTest::entriesGiveTheirItems_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("local candidate") << R"({"type":"local-candidate","networkType":"wifi","protocol":"udp"})"
                                     << "wifi/udp | ";
    QTest::newRow("codec") << R"({"type":"codec","mimeType":"video/H264","payloadType":102})" << "video/H264 102 | ";
    QTest::newRow("codec without payload type") << R"({"type":"codec","mimeType":"video/H264"})" << "";
    QTest::newRow("track size") << R"({"type":"track","frameWidth":1920,"frameHeight":1080})" << "1920x1080 | ";
    QTest::newRow("bandwidth estimate") << R"({"type":"candidate-pair","availableOutgoingBitrate":2500000})"
                                        << "bwe:2500000 bytes | ";
    QTest::newRow("candidate pair without estimate") << R"({"type":"candidate-pair","bytesSent":10})" << "";
    QTest::newRow("remote candidate") << R"({"type":"remote-candidate","networkType":"wifi","protocol":"udp"})"
                                      << "";
    QTest::newRow("transport") << R"({"type":"transport","bytesSent":10})" << "";
    QTest::newRow("no type") << R"({"networkType":"wifi","protocol":"udp"})" << "";
}

void StatsCollectorCallbackTest::entriesGiveTheirItems()
{
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QCOMPARE(reportOf(QLatin1Char('[') + entry + QLatin1Char(']')), text);
    // Entries add up in report order; non-objects are skipped.
    QCOMPARE(reportOf(QStringLiteral("[") + entry + QStringLiteral(", 7, ")
                      + R"({"type":"track","frameWidth":2,"frameHeight":3}])"),
             text + QStringLiteral("2x3 | "));
}

void StatsCollectorCallbackTest::unreadableReportsGiveNoSignal_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("null text") << QString();
    QTest::newRow("not json") << QStringLiteral("{oops");
    QTest::newRow("an object") << QStringLiteral(R"({"type":"codec"})");
    QTest::newRow("empty array") << QStringLiteral("[]");
}

void StatsCollectorCallbackTest::unreadableReportsGiveNoSignal()
{
    QFETCH(QString, json);
    QCOMPARE(reportOf(json), QStringLiteral("<no single report>"));
}

void StatsCollectorCallbackTest::inboundItemsComeInOrder()
{
    const QString json = QStringLiteral(
        R"([{"type":"inbound-rtp","jitter":0.0125,"framesReceived":300,"framesPerSecond":29.97,"firCount":1,)"
        R"("pliCount":2,"nackCount":3,"packetsReceived":4000,"packetsLost":5,"framesDecoded":299,)"
        R"("totalDecodeTime":1.5,"totalInterFrameDelay":9.9876543,"totalSquaredInterFrameDelay":0.33,)"
        R"("keyFramesDecoded":4,"framesDropped":1,"decoderImplementation":"FFmpeg","bytesReceived":1280}])");
    QCOMPARE(reportOf(json),
             QStringLiteral("jitter: 0.0125 | framesReceived: 300 | framesPerSecond: 29.97 | firCount: 1 | "
                            "pliCount: 2 | nackCount: 3 | packetReceived: 4000 | packetLost: 5 | "
                            "framesDecoded: 299 | totalDecodeTime: 1.5 | totalInterFrameDelay: 9.98765 | "
                            "totalSquaredInterFrameDelay: 0.33 | keyFrameDecoded: 4 | framesDropped: 1 | "
                            "decoderImplementation: FFmpeg | bytesReceived: 1280 | bitrate(kbps): 10 | "));
}

void StatsCollectorCallbackTest::outboundItemsComeInOrder()
{
    const QString json = QStringLiteral(
        R"([{"type":"outbound-rtp","id":"OT01V1","trackId":"T01","bytesSent":256,"framesSent":10,)"
        R"("headerBytesSent":40,"framesPerSecond":15,"hugeFramesSent":0,"firCount":0,"pliCount":1,"qpSum":99,)"
        R"("qualityLimitationReason":"bandwidth","qualityLimitationResolutionChanges":2,"nackCount":0,)"
        R"("packetsSent":12,"framesEncoded":10,"keyFramesEncoded":1,"totalEncodeTime":0.25,)"
        R"("totalEncodedBytesTarget":0,"totalPacketSendDelay":0.5,"encoderImplementation":"libvpx",)"
        R"("retransmittedBytesSent":0,"retransmittedPacketsSent":0}])");
    QCOMPARE(reportOf(json, PeerConfig::Local),
             QStringLiteral("id: OT01V1 | trackId: T01 | bytesSent: 256 | framesSent: 10 | headerBytesSent: 40 | "
                            "framesPerSecond: 15 | hugeFramesSent: 0 | firCount: 0 | pliCount: 1 | qpSum: 99 | "
                            "qualityLimitationReason: bandwidth | qualityLimitationResolutionChanges: 2 | "
                            "nackCount: 0 | packetsSent: 12 | framesEncoded: 10 | keyFramesEncoded: 1 | "
                            "totalEncodeTime: 0.25 | totalEncodedBytesTarget: 0 | totalPacketSendDelay: 0.5 | "
                            "encoderImplementation: libvpx | retransmittedBytesSent: 0 | "
                            "retransmittedPacketsSent: 0 | bitrate(kbps): 2 | "));
}

void StatsCollectorCallbackTest::bitrateIsTheGrowthSinceTheLastReport()
{
    auto callback = rtc::make_ref_counted<StatsCollectorCallback>(PeerConfig::Remote, QStringLiteral("camera"));
    QSignalSpy reports(callback.get(), &StatsCollectorCallback::remoteReportCompleted);
    const auto inbound = [](int bytes) {
        return QStringLiteral(R"([{"type":"inbound-rtp","bytesReceived":%1}])").arg(bytes);
    };
    const auto rate = [&reports] {
        const QString text = reports.last().at(1).toString();
        const int at = text.indexOf(QLatin1String("bitrate(kbps): "));
        return text.mid(at).section(QLatin1Char(' '), 1, 1);
    };
    callback->deliverJson(inbound(1000000));
    QCOMPARE(rate(), QStringLiteral("7812"));
    callback->deliverJson(inbound(1256000));
    QCOMPARE(rate(), QStringLiteral("2000"));
    // A new stream starts from a lower count: negative once.
    callback->deliverJson(inbound(1000));
    QCOMPARE(rate(), QStringLiteral("-9805"));
    callback->deliverJson(inbound(129000));
    QCOMPARE(rate(), QStringLiteral("1000"));
    QCOMPARE(reports.last().at(0).toString(), QStringLiteral("camera"));
}

void StatsCollectorCallbackTest::countersBeyond32BitsKeepTheirValueAndRate_data()
{
    QTest::addColumn<int>("course");
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QString>("rate");
    const int in = PeerConfig::Remote;
    const int out = PeerConfig::Local;
    // 256000 bytes in a second are 2000 kbit/s wherever the counter stands.
    QTest::newRow("up to 2^31 - 1") << in << Q_INT64_C(2147227647) << Q_INT64_C(2147483647) << "2000";
    QTest::newRow("across 2^31") << in << Q_INT64_C(2147355648) << Q_INT64_C(2147611648) << "2000";
    QTest::newRow("from 2^31") << out << Q_INT64_C(2147483648) << Q_INT64_C(2147739648) << "2000";
    QTest::newRow("across 2^32") << out << Q_INT64_C(4294839296) << Q_INT64_C(4295095296) << "2000";
    QTest::newRow("beyond 2^32") << in << Q_INT64_C(5000000000) << Q_INT64_C(5000256000) << "2000";
    // A new stream after a long one: negative once, by the whole count.
    QTest::newRow("falling from 2^32") << out << Q_INT64_C(4294967296) << Q_INT64_C(1280) << "-33554422";
}

void StatsCollectorCallbackTest::countersBeyond32BitsKeepTheirValueAndRate()
{
    QFETCH(int, course);
    QFETCH(qint64, previous);
    QFETCH(qint64, current);
    QFETCH(QString, rate);
    const bool inbound = course == PeerConfig::Remote;
    const QString member = inbound ? QStringLiteral("bytesReceived") : QStringLiteral("bytesSent");
    const auto report = [&](qint64 bytes) {
        return QStringLiteral(R"([{"type":"%1","%2":%3}])")
            .arg(inbound ? QStringLiteral("inbound-rtp") : QStringLiteral("outbound-rtp"), member)
            .arg(bytes);
    };
    auto callback =
        rtc::make_ref_counted<StatsCollectorCallback>(PeerConfig::TrackCourse(course), QStringLiteral("screen"));
    QSignalSpy reports(callback.get(),
                       inbound ? &StatsCollectorCallback::remoteReportCompleted
                               : &StatsCollectorCallback::localReportCompleted);
    callback->deliverJson(report(previous));
    callback->deliverJson(report(current));
    QCOMPARE(reports.count(), 2);
    const QString text = reports.last().at(1).toString();
    QVERIFY2(text.contains(member + QStringLiteral(": ") + QString::number(current) + QStringLiteral(" | ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("bitrate(kbps): ") + rate + QStringLiteral(" | ")), qPrintable(text));
}

CASTWELL_TEST_MAIN(StatsCollectorCallbackTest)
#include "StatsCollectorCallbackTest.moc"
