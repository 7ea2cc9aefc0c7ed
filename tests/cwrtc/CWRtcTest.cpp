/*
 * Tests the CWRtc facade: its registry of calls, the settings it hands on to WebRTCCore, and how
 * calls and camera sources are let go. Calls are joined in one process through two
 * InMemorySignaling objects, where what one sends arrives as a signal on the other. Camera tracks
 * use a fake source whose creations are counted. The facade and the core are singletons shared by
 * all tests; init() runs once, while cleanup() calls deinit() after every test, so later tests
 * work on a facade that has been through deinit().
 */
#include <cwrtc/CWRtc.h>
#include <cwrtc/Call.h>
#include <cwrtc/IceServers.h>

#include "DownloadFolder.h"
#include "FakeVideoSource.h"
#include "InMemorySignaling.h"
#include "PrivateNetwork.h"
#include "WebRTCCore.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QElapsedTimer>

using cwrtc::Call;
using cwrtc::CWRtc;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using CastwellTest::InMemorySignaling;
using CastwellTest::waitForCount;

namespace {

constexpr int kWaitMs = 15000;

// Counts the camera sources made by the factory set in initTestCase. It is not reset between
// tests, so a test compares it with the value it started from.
std::atomic<int> g_cameraSources{0};

} // namespace

class CWRtcTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void createCallKeepsAGivenIdOrMakesOne_data();
    void createCallKeepsAGivenIdOrMakesOne();
    void closeCallRefusesNullAndForeignCalls();
    void closedCallLeavesTheRegistry();
    void captureLimitsReachTheEngine();
    void lastCameraUserGoneReleasesTheCameraSource();
    void deinitClosesOpenCallsWithoutHanging();
    void setCameraDeviceOnlyActsOnAChange_data();
    void setCameraDeviceOnlyActsOnAChange();

private:
    // Two registry calls joined by an in-memory channel, connected.
    void connectPair(QSharedPointer<Call> &a, QSharedPointer<Call> &b);

    // Joined once in initTestCase and used by several tests. They outlive the single test, so
    // calls that stay referenced are detached with setSignaling(nullptr).
    InMemorySignaling m_signalingA;
    InMemorySignaling m_signalingB;
};

void CWRtcTest::initTestCase()
{
    qRegisterMetaType<QUuid>();
    CastwellTest::usePrivateDownloadFolder();
    CWRtc *facade = CWRtc::instance();
    facade->init();
    WebRTCCore *core = WebRTCCore::instance();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    webrtc::PeerConnectionFactoryInterface::Options options;
    // Lets WebRTC use loopback interfaces, which it skips by default.
    options.network_ignore_mask = 0;
    core->peerConnectionFactory()->SetOptions(options);
    // Replaces the real camera, so the tests need no device and can see when the core asks for a
    // new source and when it reuses one.
    core->setVideoSourceFactory(WebRTCCore::Camera, [](const cwrtc::VideoSourceRequest &) {
        ++g_cameraSources;
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(
            rtc::make_ref_counted<CastwellTest::FakeVideoSource>());
    });
    InMemorySignaling::join(m_signalingA, m_signalingB);
}

void CWRtcTest::cleanup()
{
    // Also runs after the test that calls deinit() itself, so a second deinit() in a row has to
    // work.
    CWRtc::instance()->deinit();
    QCOMPARE(CWRtc::instance()->calls().size(), 0);
}

void CWRtcTest::createCallKeepsAGivenIdOrMakesOne_data()
{
    QTest::addColumn<QUuid>("id");
    QTest::newRow("given id") << QUuid::createUuid();
    QTest::newRow("null id") << QUuid();
}

void CWRtcTest::createCallKeepsAGivenIdOrMakesOne()
{
    QFETCH(QUuid, id);
    const QSharedPointer<Call> first = CWRtc::instance()->createCall(id);
    // The same id is asked for twice on purpose. A given id is kept by both calls, and both are
    // registered; a null id gives each call a new one of its own.
    const QSharedPointer<Call> second = CWRtc::instance()->createCall(id);
    QVERIFY(!first->callId().isNull());
    if (!id.isNull()) {
        QCOMPARE(first->callId(), id);
    } else {
        QVERIFY(first->callId() != second->callId());
    }
    // The registry lists the calls in the order they were made.
    QCOMPARE(CWRtc::instance()->calls(), (QList<QSharedPointer<Call>>{first, second}));
}

void CWRtcTest::closeCallRefusesNullAndForeignCalls()
{
    QTest::ignoreMessage(QtWarningMsg, "The call is NULL");
    CWRtc::instance()->closeCall(QSharedPointer<Call>());

    // Made directly and not through createCall, so the registry does not know it.
    QSharedPointer<Call> foreign = QSharedPointer<Call>::create(QUuid::createUuid(), cwrtc::IceServers());
    // With signalling attached, a wrongly sent hang-up would show up on side B.
    foreign->setSignaling(&m_signalingA);
    QSignalSpy hangUps(&m_signalingB, &InMemorySignaling::hangUpReceived);
    QTest::ignoreMessage(QtWarningMsg, "The call are not managed by us");
    CWRtc::instance()->closeCall(foreign);
    // An absence cannot be waited for, so the event loop gets 100 ms in which a hang-up could
    // arrive.
    QTest::qWait(100);
    QCOMPARE(hangUps.count(), 0);
    QCOMPARE(foreign->state(), Call::Idle);
    foreign->setSignaling(nullptr);
}

void CWRtcTest::closedCallLeavesTheRegistry()
{
    const QSharedPointer<Call> call = CWRtc::instance()->createCall(QUuid());
    QWeakPointer<Call> weak = call;
    call->setSignaling(&m_signalingA);
    QSignalSpy hangUps(&m_signalingB, &InMemorySignaling::hangUpReceived);
    CWRtc::instance()->closeCall(call);
    QVERIFY(waitForCount(hangUps, 1, kWaitMs));
    QCOMPARE(call->state(), Call::Disconnected);
    // Polled, since the call may leave the registry some time after closeCall returns. The local
    // pointer keeps the object alive, so its state can still be read.
    QTRY_VERIFY(CWRtc::instance()->calls().isEmpty());
    call->setSignaling(nullptr);
}

void CWRtcTest::captureLimitsReachTheEngine()
{
    CWRtc::instance()->setMaxFps(30);
    CWRtc::instance()->setMaxDesktopSize(QSize(1280, 720));
    QCOMPARE(WebRTCCore::instance()->maxFps(), 30);
    QCOMPARE(WebRTCCore::instance()->maxDesktopSize(), QSize(1280, 720));
    // The limits live in shared singletons, so the values of this test are not left for the ones
    // after it.
    CWRtc::instance()->setMaxFps(15);
    CWRtc::instance()->setMaxDesktopSize(QSize(1920, 1080));
}

void CWRtcTest::connectPair(QSharedPointer<Call> &a, QSharedPointer<Call> &b)
{
    const QUuid id = QUuid::createUuid();
    CWRtc::instance()->setIceServers(cwrtc::IceServers());
    // Both ends carry the same id, as the two sides of one call do; the registry accepts that.
    a = CWRtc::instance()->createCall(id);
    b = CWRtc::instance()->createCall(id);
    a->setSignaling(&m_signalingA);
    b->setSignaling(&m_signalingB);
    // The lambda holds a plain pointer, not b, so it does not keep the call alive. As the context
    // object, the call also ends the connection when it is destroyed.
    Call *called = b.get();
    const auto accept = connect(&m_signalingB, &InMemorySignaling::callUpReceived, called,
                                [called] { called->acceptCall(); });
    a->callUp();
    QTRY_VERIFY_WITH_TIMEOUT(a->state() == Call::Connected && b->state() == Call::Connected, kWaitMs);
    // m_signalingB is used again by later tests, so the automatic acceptance must not stay
    // connected.
    disconnect(accept);
}

void CWRtcTest::lastCameraUserGoneReleasesTheCameraSource()
{
    QSharedPointer<Call> a;
    QSharedPointer<Call> b;
    connectPair(a, b);
    // Starting from 0, the count goes to 1 with the call's track, stays at 1 for the second track,
    // and reaches 2 once the first source has been released.
    const int before = g_cameraSources;
    QSignalSpy added(a.get(), &Call::localTrackAdded);
    a->addTrack(TrackConfig(TrackConfig::Camera, QStringLiteral("camera")));
    QVERIFY(waitForCount(added, 1, kWaitMs));
    QCOMPARE(g_cameraSources.load(), before + 1);
    // Still used: a second track reuses the cached source.
    const QSharedPointer<Call> other = CWRtc::instance()->createCall(QUuid());
    QVERIFY(WebRTCCore::instance()->createTrack(TrackConfig(TrackConfig::Camera, QStringLiteral("camera"))));
    QCOMPARE(g_cameraSources.load(), before + 1);

    // b and other stay open but have no camera track, so the source must go with its last user and
    // not with the last call.
    CWRtc::instance()->closeCall(a);
    QTRY_VERIFY_WITH_TIMEOUT(!CWRtc::instance()->calls().contains(a), kWaitMs);
    // The cached source is gone: the next camera track makes a new one.
    QVERIFY(WebRTCCore::instance()->createTrack(TrackConfig(TrackConfig::Camera, QStringLiteral("camera"))));
    QCOMPARE(g_cameraSources.load(), before + 2);
    a->setSignaling(nullptr);
    b->setSignaling(nullptr);
}

void CWRtcTest::deinitClosesOpenCallsWithoutHanging()
{
    QSharedPointer<Call> a;
    QSharedPointer<Call> b;
    connectPair(a, b);
    QWeakPointer<Call> weakA = a;
    QWeakPointer<Call> weakB = b;
    // The local references have to go first, or the calls would outlive the registry and the weak
    // pointers below would not become null.
    a.reset();
    b.reset();
    QElapsedTimer timer;
    timer.start();
    CWRtc::instance()->deinit();
    // Closing two connected calls must stay under 10 seconds, which would catch a deinit() that
    // waits for something that never comes.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(CWRtc::instance()->calls().isEmpty());
    // The registry held the last references: both calls are gone.
    QVERIFY(weakA.isNull());
    QVERIFY(weakB.isNull());
}

void CWRtcTest::setCameraDeviceOnlyActsOnAChange_data()
{
    QTest::addColumn<bool>("sameName");
    QTest::newRow("the current device") << true;
    QTest::newRow("another device") << false;
}

void CWRtcTest::setCameraDeviceOnlyActsOnAChange()
{
    QFETCH(bool, sameName);
    CWRtc *facade = CWRtc::instance();
    const cwrtc::VideoDevice current = facade->currentCameraDevice();
    // Both rows pass the same id and differ only in the name, so it is the name that decides
    // whether this counts as a change.
    const cwrtc::VideoDevice device(sameName ? current.name() : current.name() + QStringLiteral(" (other)"),
                                    QStringLiteral("other-id"), {});
    // The message expected for a change names a call, so one has to be open.
    const QSharedPointer<Call> call = facade->createCall(QUuid());
    if (sameName)
        QTest::ignoreMessage(QtDebugMsg, "Old device is the same as new device.");
    else
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Changing camera device for the call \"%1\"")
                                                        .arg(call->callId().toString())));
    // True means the device was changed: false for the current name, true for the other one.
    QCOMPARE(facade->setCameraDevice(device), !sameName);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    // No window is opened here, so a QCoreApplication is enough and no display is needed.
    return CastwellTest::runTest<QCoreApplication, CWRtcTest>(argc, argv);
}

#include "CWRtcTest.moc"
