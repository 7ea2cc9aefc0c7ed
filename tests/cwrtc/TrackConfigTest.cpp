#include <cwrtc/TrackConfig.h>

#include "PeerConfig.h"

#include "TestMain.h"

using cwrtc::PeerConfig;
using cwrtc::TrackConfig;

namespace {

TrackConfig track(int type, const QString &id, const QString &uuid = QString(), const QString &stream = QString())
{
    TrackConfig config(type, id);
    config.setUuid(uuid);
    config.setMediaStreamId(stream);
    return config;
}

} // namespace

class TrackConfigTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void equality_data();
    void equality();
    void nullness_data();
    void nullness();
    void addTrackReplacesTheKind();
    void removeTrackIgnoresActive();
    void lookupsThatFindNothingGiveNull();
    void unknownCourseHasNoTracks();
};

void TrackConfigTest::defaults()
{
    const TrackConfig config;
    QCOMPARE(config.screenId(), -1);
    QCOMPARE(config.windowId(), 0);
    QCOMPARE(config.type(), 0);
    QVERIFY(config.sourceId().isNull());
    QVERIFY(config.isNull());
}

void TrackConfigTest::equality_data()
{
    QTest::addColumn<TrackConfig>("other");
    QTest::addColumn<bool>("equal");

    const TrackConfig base = track(TrackConfig::Screen, QStringLiteral("screen"), QStringLiteral("{u}"));
    TrackConfig active = base;
    active.setActive(true);
    TrackConfig named = base;
    named.setSourceName(QStringLiteral("incoming"));
    TrackConfig window = base;
    window.setType(TrackConfig::Window);
    TrackConfig screen2 = base;
    screen2.setScreenId(2);
    TrackConfig forwarded = base;
    forwarded.setSourceId(QUuid::createUuid());

    QTest::newRow("only active differs") << active << true;
    QTest::newRow("source name differs") << named << false;
    QTest::newRow("window against screen, same kind name") << window << false;
    QTest::newRow("screen id differs") << screen2 << false;
    QTest::newRow("source id differs") << forwarded << false;
}

void TrackConfigTest::equality()
{
    QFETCH(TrackConfig, other);
    QFETCH(bool, equal);
    const TrackConfig base = track(TrackConfig::Screen, QStringLiteral("screen"), QStringLiteral("{u}"));
    QCOMPARE(base == other, equal);
    QCOMPARE(other == base, equal);
}

void TrackConfigTest::nullness_data()
{
    QTest::addColumn<TrackConfig>("config");
    QTest::addColumn<bool>("isNull");

    TrackConfig screenIdOnly;
    screenIdOnly.setScreenId(3);
    QTest::newRow("default") << TrackConfig() << true;
    QTest::newRow("type 0 with a uuid") << track(0, QString(), QStringLiteral("{u}")) << false;
    QTest::newRow("type 0 with a stream id") << track(0, QString(), QString(), QStringLiteral("{s}")) << false;
    QTest::newRow("only a screen id") << screenIdOnly << true;
    QTest::newRow("kind name only") << track(0, QStringLiteral("audio")) << false;
}

void TrackConfigTest::nullness()
{
    QFETCH(TrackConfig, config);
    QFETCH(bool, isNull);
    QCOMPARE(config.isNull(), isNull);
}

void TrackConfigTest::addTrackReplacesTheKind()
{
    PeerConfig peer;
    peer.addTrack(PeerConfig::Local, track(TrackConfig::Camera, QStringLiteral("camera"), QStringLiteral("{1}")));
    peer.addTrack(PeerConfig::Local, track(TrackConfig::Audio, QStringLiteral("audio"), QStringLiteral("{2}")));
    peer.addTrack(PeerConfig::Local, track(TrackConfig::Camera, QStringLiteral("camera"), QStringLiteral("{3}")));

    const QVector<TrackConfig> local = peer.tracks(PeerConfig::Local);
    QCOMPARE(local.size(), 2);
    QCOMPARE(peer.track(PeerConfig::Local, QStringLiteral("camera")).uuid(), QStringLiteral("{3}"));
    QVERIFY(peer.tracks(PeerConfig::Remote).isEmpty());

    const PeerConfig copy = peer;
    peer.clear();
    QCOMPARE(copy.tracks(PeerConfig::Local).size(), 2);
    QVERIFY(peer.tracks(PeerConfig::Local).isEmpty());
}

void TrackConfigTest::removeTrackIgnoresActive()
{
    PeerConfig peer;
    TrackConfig stored = track(TrackConfig::Screen, QStringLiteral("screen"), QStringLiteral("{1}"));
    stored.setActive(true);
    peer.addTrack(PeerConfig::Remote, stored);

    TrackConfig request = stored;
    request.setActive(false);
    QCOMPARE(peer.removeTrack(PeerConfig::Remote, request), 1);
    QVERIFY(peer.tracks(PeerConfig::Remote).isEmpty());
    QCOMPARE(peer.removeTrack(PeerConfig::Remote, request), 0);
}

void TrackConfigTest::lookupsThatFindNothingGiveNull()
{
    PeerConfig peer;
    peer.addTrack(PeerConfig::Local,
                  track(TrackConfig::Audio, QStringLiteral("audio"), QStringLiteral("{u}"), QStringLiteral("{s}")));

    QTest::ignoreMessage(QtWarningMsg, "TrackConfig not found for id: \"camera\"");
    QVERIFY(peer.track(PeerConfig::Local, QStringLiteral("camera")).isNull());
    QVERIFY(peer.trackByUuid(PeerConfig::Local, QStringLiteral("{x}")).isNull());
    QVERIFY(peer.trackByMediaStreamId(PeerConfig::Remote, QStringLiteral("{s}")).isNull());
    QCOMPARE(peer.trackByMediaStreamId(PeerConfig::Local, QStringLiteral("{s}")).id(), QStringLiteral("audio"));
    QCOMPARE(peer.trackByUuid(PeerConfig::Local, QStringLiteral("{u}")).id(), QStringLiteral("audio"));
}

void TrackConfigTest::unknownCourseHasNoTracks()
{
    PeerConfig peer;
    peer.addTrack(PeerConfig::Local, track(TrackConfig::Audio, QStringLiteral("audio")));
    const auto course = PeerConfig::TrackCourse(2);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Non handled track course$")));
    QVERIFY(peer.tracks(course).isEmpty());
    peer.setTracks(course, {track(TrackConfig::Camera, QStringLiteral("camera"))});
    QCOMPARE(peer.tracks(PeerConfig::Local).size(), 1);
    QVERIFY(peer.tracks(PeerConfig::Remote).isEmpty());
}

CASTWELL_TEST_MAIN(TrackConfigTest)
#include "TrackConfigTest.moc"
