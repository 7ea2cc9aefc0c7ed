/*
 * Checks the text rules applied to SDP session descriptions: moving H.264 formats to the front,
 * writing bandwidth limits, choosing or reading a video bitrate, and masking ICE passwords. Each
 * _data() function fills a table, and Qt Test runs the slot of the same name once per row. Inputs
 * are recorded descriptions from fixture files or short handmade ones. Rewritten text is compared
 * whole, so a changed line ending or a moved line fails as surely as a wrong number.
 */
#include "SdpRules.h"

#include "TestMain.h"

namespace SdpRules = cwrtc::SdpRules;

namespace {

// Descriptions produced by this build of libwebrtc (ICE password blanked),
// and the forms the rules must turn them into.
QString fixture(const char *name)
{
    // Opened without text mode so that the line endings reach the rules as stored. SDP_FIXTURE_DIR
    // must be a string literal, since it is joined to the slash at compile time.
    QFile file(QStringLiteral(SDP_FIXTURE_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing SDP fixture %s", name);
    return QString::fromUtf8(file.readAll());
}

QString lines(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *line : list)
        result.append(QLatin1String(line));
    // The separator goes between lines only. A closing "" in the list yields a final CRLF; without
    // it the text ends in the middle of its last line, a form the rules must handle too.
    return result.join(QStringLiteral("\r\n"));
}

} // namespace

class SdpRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void preferH264_data();
    void preferH264();
    void setMaxBitrate_data();
    void setMaxBitrate();
    void videoBitrate_data();
    void videoBitrate();
    void remoteVideoBitrate_data();
    void remoteVideoBitrate();
    void redactedHidesOnlyTheIcePassword();
};

void SdpRulesTest::preferH264_data()
{
    // Names and types here must match the QFETCH lines in preferH264(), and each row supplies its
    // values in this order.
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("preferred");
    QTest::addColumn<QString>("expected");

    const QString offer = fixture("offer-audio-video.sdp");
    QTest::newRow("library offer: H.264 formats lead") << offer << true << fixture("offer-audio-video.h264-first.sdp");
    QTest::newRow("not preferred: unchanged") << offer << false << offer;
    const QString dataOnly = fixture("offer-data.sdp");
    QTest::newRow("library offer without video: unchanged") << dataOnly << true << dataOnly;

    // The line has no format list after the protocol, so there is nothing to reorder even though
    // an H264 rtpmap follows.
    const QString shortLine = lines({"v=0", "m=video 9 UDP", "a=rtpmap:102 H264/90000", ""});
    QTest::newRow("m=video with three fields: unchanged") << shortLine << true << shortLine;
    // Both groups keep their inner order: 102 103 move ahead of 96 97. Format 97 has no rtpmap and
    // simply counts as not H.264.
    QTest::newRow("four formats, H.264 on the last two")
        << lines({"m=video 9 RTP/SAVPF 96 97 102 103", "a=rtpmap:96 VP8/90000", "a=rtpmap:102 H264/90000",
                  "a=rtpmap:103 H264/90000", ""})
        << true
        << lines({"m=video 9 RTP/SAVPF 102 103 96 97", "a=rtpmap:96 VP8/90000", "a=rtpmap:102 H264/90000",
                  "a=rtpmap:103 H264/90000", ""});
    // Payload 100 is mapped in the first section and 101 in the second, yet both lead the last
    // m=video line. They appear in the order of their rtpmap lines, so 96 101 100 becomes 100 101
    // 96, while the first m=video line stays as it was.
    QTest::newRow("the last m=video line is reordered, with the payloads of every section")
        << lines({"m=video 9 RTP/SAVPF 96 100", "a=rtpmap:100 H264/90000", "m=video 9 RTP/SAVPF 96 101 100",
                  "a=rtpmap:101 H264/90000"})
        << true
        << lines({"m=video 9 RTP/SAVPF 96 100", "a=rtpmap:100 H264/90000", "m=video 9 RTP/SAVPF 100 101 96",
                  "a=rtpmap:101 H264/90000"});
    // Only the fields after the protocol may move. A search for 96 across the whole line would hit
    // the port first.
    QTest::newRow("a port that reads like an H.264 payload stays the port")
        << lines({"m=video 96 RTP/SAVPF 97 96", "a=rtpmap:97 VP8/90000", "a=rtpmap:96 H264/90000", ""}) << true
        << lines({"m=video 96 RTP/SAVPF 96 97", "a=rtpmap:97 VP8/90000", "a=rtpmap:96 H264/90000", ""});
    QTest::newRow("lower-case codec name is not H.264")
        << lines({"m=video 9 RTP/SAVPF 96 97", "a=rtpmap:97 h264/90000"}) << true
        << lines({"m=video 9 RTP/SAVPF 96 97", "a=rtpmap:97 h264/90000"});
}

void SdpRulesTest::preferH264()
{
    QFETCH(QString, input);
    QFETCH(bool, preferred);
    QFETCH(QString, expected);
    QCOMPARE(SdpRules::preferH264(input, preferred), expected);
}

void SdpRulesTest::setMaxBitrate_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("videoKbps");
    QTest::addColumn<QString>("expected");

    // Both library rows share this result, which shows that existing bandwidth lines are replaced
    // and not added to.
    const QString expected = fixture("offer-audio-video.bitrate-4044.sdp");
    QTest::newRow("library offer") << fixture("offer-audio-video.sdp") << 4044 << expected;
    QTest::newRow("library offer with bandwidth lines: all replaced")
        << fixture("offer-audio-video.with-bandwidth.sdp") << 4044 << expected;
    const QString dataOnly = fixture("offer-data.sdp");
    QTest::newRow("data channel only: unchanged") << dataOnly << 4044 << dataOnly;
    // The audio section gets a fixed 128 kbit/s, written as 128 in b=AS and as 128000 in the fmtp,
    // where the unit is bits per second. The 2000 appears nowhere because there is no video
    // section.
    QTest::newRow("only the first Opus fmtp after the rtpmap is extended")
        << lines({"m=audio 9 RTP/SAVPF 111", "a=rtpmap:111 opus/48000/2", "a=fmtp:111 minptime=10",
                  "a=fmtp:111 useinbandfec=1"})
        << 2000
        << lines({"m=audio 9 RTP/SAVPF 111", "b=AS:128", "a=rtpmap:111 opus/48000/2",
                  "a=fmtp:111 minptime=10;stereo=1; maxaveragebitrate=128000", "a=fmtp:111 useinbandfec=1"});
    // The only fmtp belongs to payload 96, not to Opus payload 109, so it must stay untouched.
    // Each b=AS line goes directly below its own m= line.
    QTest::newRow("Opus without fmtp gets no stereo text")
        << lines({"m=audio 9 RTP/SAVPF 109", "a=rtpmap:109 OPUS/48000/2", "m=video 9 RTP/SAVPF 96",
                  "a=fmtp:96 x=1"})
        << 2000
        << lines({"m=audio 9 RTP/SAVPF 109", "b=AS:128", "a=rtpmap:109 OPUS/48000/2", "m=video 9 RTP/SAVPF 96",
                  "b=AS:2000", "a=fmtp:96 x=1"});
}

void SdpRulesTest::setMaxBitrate()
{
    QFETCH(QString, input);
    QFETCH(int, videoKbps);
    QFETCH(QString, expected);
    QCOMPARE(SdpRules::setMaxBitrate(input, videoKbps), expected);
}

void SdpRulesTest::videoBitrate_data()
{
    QTest::addColumn<int>("remote");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("kbps");

    // A remote value of 0 means none was given. The result then fits 0.13 bit per pixel: 1920 x
    // 1080 x 15 x 0.13 is 4043520 bit/s, rounded up to 4044 kbit/s.
    QTest::newRow("default limits") << 0 << QSize(1920, 1080) << 15 << 4044;
    QTest::newRow("remote value wins") << 2000 << QSize(1920, 1080) << 15 << 2000;
    // 1280 x 720 x 30 x 0.13 gives 3594.24 kbit/s. Rounding to nearest would yield 3594, so this
    // row pins the rounding up.
    QTest::newRow("720p at 30, rounded up") << 0 << QSize(1280, 720) << 30 << 3595;
}

void SdpRulesTest::videoBitrate()
{
    QFETCH(int, remote);
    QFETCH(QSize, size);
    QFETCH(int, fps);
    QFETCH(int, kbps);
    QCOMPARE(SdpRules::videoBitrateKbps(remote, size, fps), kbps);
}

void SdpRulesTest::remoteVideoBitrate_data()
{
    QTest::addColumn<QString>("sdp");
    // The value already in force, returned when the description holds no usable video bandwidth.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");

    QTest::newRow("library offer with bandwidth lines: video value")
        << fixture("offer-audio-video.with-bandwidth.sdp") << 0 << 2500;
    QTest::newRow("blank after the colon") << QStringLiteral("m=video 9 X 96\nb=AS: 500\n") << 0 << 500;
    QTest::newRow("audio section ignored") << QStringLiteral("m=audio 9 X 111\nb=AS:64\n") << 0 << 0;
    // An m=application line leaves the video section open, so the 30 below it is still taken as
    // the video value.
    QTest::newRow("data section does not end video")
        << QStringLiteral("m=video 9 X 96\nm=application 9 X\nb=AS:30\n") << 0 << 30;
    QTest::newRow("last match wins, CRLF and padding trimmed")
        << QStringLiteral("m=video 9 X 96\r\n  b=AS:700  \r\nm=video 9 X 97\r\nb=AS:800\r\n") << 0 << 800;
    // Starts from 42 and not 0, so that keeping the value can be told apart from resetting it.
    QTest::newRow("no bandwidth line keeps the value") << QStringLiteral("m=video 9 X 96\nc=IN IP4 0.0.0.0\n") << 42
                                                       << 42;
    // The number does not fit an int, so the current 7 stays.
    QTest::newRow("number too large is ignored")
        << QStringLiteral("m=video 9 X 96\nb=AS:99999999999999\n") << 7 << 7;
}

void SdpRulesTest::remoteVideoBitrate()
{
    QFETCH(QString, sdp);
    QFETCH(int, current);
    QFETCH(int, expected);
    QCOMPARE(SdpRules::remoteVideoBitrate(sdp, current), expected);
}

void SdpRulesTest::redactedHidesOnlyTheIcePassword()
{
    // Two passwords of different lengths, the second on an unterminated last line, both become the
    // same three stars, so not even the length shows. The ufrag line shares the "a=ice-" prefix
    // and must survive.
    const QString sdp = lines({"a=ice-ufrag:abcd", "a=ice-pwd:s3cr3tPassw0rd1234567890", "a=fingerprint:sha-256 AA:BB",
                               "a=ice-pwd:another"});
    const QString masked = SdpRules::redacted(sdp);
    QVERIFY(!masked.contains(QLatin1String("s3cr3t")));
    QVERIFY(!masked.contains(QLatin1String("another")));
    QCOMPARE(masked, lines({"a=ice-ufrag:abcd", "a=ice-pwd:***", "a=fingerprint:sha-256 AA:BB", "a=ice-pwd:***"}));
}

CASTWELL_TEST_MAIN(SdpRulesTest)
#include "SdpRulesTest.moc"
