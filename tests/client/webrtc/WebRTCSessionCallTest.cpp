// Two WebRTC sessions over two real calls of the engine, inside a private
// network namespace whose only interface is loopback: this client's session
// calls the far end ("admin-receiver"), whose session answers, both through
// their own call signalling over a pair of crossed messengers. The screen
// source is a capture-less stand-in on the screen of the test's own X server.

#include "DataChannelMessage.h"
#include "DisplayLayout.h"
#include "SessionFixtures.h"
#include "SourceManager.h"
#include "WebRTCSession.h"

#include "DownloadFolder.h"
#include "ClientMessenger.h"
#include "FakeVideoSource.h"
#include "LoopbackCalls.h"
#include "MeetingSenders.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "SettingsManager.h"
#include "SignalWait.h"
#include "TestMain.h"
#include "WebRTCCore.h"

#include "PenModel.h"

#include <cwrtc/CWRtc.h>
#include <cwrtc/VideoSource.h>

#include "api/video/i420_buffer.h"
#include "rtc_base/time_utils.h"

#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <memory>
#include <vector>

using cwrtc::Call;
using orvel::Session;
using orvel::WebRTCSession;
using CastwellTest::RecordingCursor;

namespace {

// Whether the statistics list holds a video row of that track and direction
// with a report in it.
bool hasTrackRow(const orvel::StatisticsModel *model, const QString &track, bool sent)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (index.data(orvel::StatisticsModel::TrackRole).toString() == track
            && index.data(orvel::StatisticsModel::SentRole).toBool() == sent
            && index.data(orvel::StatisticsModel::VideoRole).toBool()
            && !index.data(orvel::StatisticsModel::ReportRole).toString().isEmpty())
            return true;
    }
    return false;
}

constexpr int kWaitMs = 20000;

// The screen source the engine made last: set on the engine's worker thread,
// fed and cleared on the test's thread.
QMutex g_screenMutex;
rtc::scoped_refptr<CastwellTest::FakeVideoSource> g_screen;

void setScreen(rtc::scoped_refptr<CastwellTest::FakeVideoSource> screen)
{
    QMutexLocker locker(&g_screenMutex);
    g_screen = std::move(screen);
}

rtc::scoped_refptr<CastwellTest::FakeVideoSource> screen()
{
    QMutexLocker locker(&g_screenMutex);
    return g_screen;
}

// Hands every message to the other end on the next turn of the event loop,
// as a transport would, keeps what it sent, and notes every ICE candidate
// that names anything but loopback or the private range. (The engine's
// headers turn Qt's keywords off, so this is not the shared fake.)
class CrossedMessenger : public orvel::ClientMessenger
{
public:
    void setPeer(CrossedMessenger *peer) { m_peer = peer; }
    bool send(const QJsonValue &message) override
    {
        const QJsonObject object = message.toObject();
        m_sent.append(object);
        const QString candidate = object.value(QStringLiteral("candidate")).toString();
        if (!candidate.isEmpty())
            ++m_candidates;
        if (!candidate.isEmpty() && !CastwellTest::staysInPrivateNetwork(candidate))
            m_strayCandidates << candidate;
        QPointer<CrossedMessenger> peer = m_peer;
        QTimer::singleShot(0, peer, [peer, message] {
            if (peer)
                Q_EMIT peer->received(message);
        });
        return true;
    }
    bool initialize(const QJsonObject &) override { return true; }
    bool logout() override { return true; }
    bool requestReceiverJid(const QString &) override { return false; }
    bool joinLobby(const QString &, const QString &, const QString &) override { return false; }
    bool exitLobby(const QString &) override { return false; }
    void setMeetingId(const QString &) override {}
    void setPin(const QString &) override {}
    QString peerAddress() override { return QString(); }

    const QList<QJsonObject> &sent() const { return m_sent; }
    QStringList strayCandidates() const { return m_strayCandidates; }
    int candidates() const { return m_candidates; }
    void clear()
    {
        m_sent.clear();
        m_strayCandidates.clear();
        m_candidates = 0;
    }

private:
    QPointer<CrossedMessenger> m_peer;
    QList<QJsonObject> m_sent;
    QStringList m_strayCandidates;
    int m_candidates = 0;
};

QJsonObject node(const QString &uid)
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("name"), uid},
            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
            {QStringLiteral("connection-status"), int(Session::SessionConnecting)}};
}

std::unique_ptr<PenModel> stroke()
{
    orvel::DataChannelMessage::Pen pen;
    pen.shapeType = 1;
    pen.lineColor = qRgba(0, 90, 200, 255);
    pen.lineWidth = 3;
    pen.points = {QPoint(5, 6), QPoint(50, 60), QPoint(120, 90)};
    return orvel::DataChannelMessage::penModelFrom(pen);
}

} // namespace

class WebRTCSessionCallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void callUpAcceptAndTheLabelledScreenTrack();
    void strokesAndTouchbackCrossTheDataChannel();
    void sendersWriteTheirRecords_data();
    void sendersWriteTheirRecords();
    void hangUpTakesBothSessionsToDisconnected();
    void farSessionGoneWhileVideoFlows();

private:
    void connectSessions();
    // Sends strokes until one arrives: the data channel is then open.
    bool waitForOpenChannel();

    // The meeting of the two sessions, for the sender table.
    CastwellTest::MeetingSenders m_senders{{QStringLiteral("admin-receiver")}, {QStringLiteral("client-a")}};
    CrossedMessenger m_clientMessenger;
    CrossedMessenger m_receiverMessenger;
    QStringList m_injected;
    std::unique_ptr<orvel::SourceManager> m_sourceManager;
    std::unique_ptr<WebRTCSession> m_client;
    std::unique_ptr<WebRTCSession> m_receiver;
    QTimer m_frames;
};

void WebRTCSessionCallTest::initTestCase()
{
    qRegisterMetaType<QUuid>();
    CastwellTest::usePrivateDownloadFolder();
    cwrtc::CWRtc::instance()->init();
    cwrtc::WebRTCCore *core = cwrtc::WebRTCCore::instance();
    QCOMPARE(core->status(), cwrtc::WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);
    core->setVideoSourceFactory(cwrtc::WebRTCCore::Desktop, [](const cwrtc::VideoSourceRequest &) {
        const auto made = rtc::make_ref_counted<CastwellTest::FakeVideoSource>();
        setScreen(made);
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(made);
    });
    m_clientMessenger.setPeer(&m_receiverMessenger);
    m_receiverMessenger.setPeer(&m_clientMessenger);
    connect(&m_frames, &QTimer::timeout, this, [] {
        const auto shown = screen();
        if (!shown)
            return;
        const auto buffer = webrtc::I420Buffer::Create(320, 240);
        webrtc::I420Buffer::SetBlack(buffer.get());
        shown->broadcaster().OnFrame(
            webrtc::VideoFrame::Builder().set_video_frame_buffer(buffer).set_timestamp_us(rtc::TimeMicros()).build());
    });
    m_frames.start(66);
}

void WebRTCSessionCallTest::init()
{
    m_sourceManager = std::make_unique<orvel::SourceManager>();
    QVERIFY(m_sourceManager->primaryScreenCapture());
    m_client = std::make_unique<WebRTCSession>(node(QStringLiteral("client-a")), &m_clientMessenger,
                                               orvel::CallEngine::defaultEngine(),
                                               std::make_unique<RecordingCursor>(&m_injected));
    // The far end plays the receiver: its uid is "admin-receiver" and it
    // answers this client.
    m_receiver = std::make_unique<WebRTCSession>(node(QStringLiteral("admin-receiver")), &m_receiverMessenger,
                                                 orvel::CallEngine::defaultEngine(), nullptr);
    m_receiver->setRemoteUid(QStringLiteral("client-a"));
    m_client->setSourceManager(m_sourceManager.get());
    m_client->setInitiator(true);
}

void WebRTCSessionCallTest::cleanup()
{
    m_client.reset();
    m_receiver.reset();
    // Calls go before the engine's threads do (at exit).
    cwrtc::CWRtc::instance()->deinit();
    QTRY_VERIFY(cwrtc::CWRtc::instance()->calls().isEmpty());
    QVERIFY2(m_clientMessenger.strayCandidates().isEmpty(), qPrintable(m_clientMessenger.strayCandidates().join(' ')));
    QVERIFY2(m_receiverMessenger.strayCandidates().isEmpty(),
             qPrintable(m_receiverMessenger.strayCandidates().join(' ')));
    m_clientMessenger.clear();
    m_receiverMessenger.clear();
    m_injected.clear();
    m_sourceManager.reset();
    cwrtc::WebRTCCore::instance()->cleanCameraCapturer();
    setScreen(nullptr);
}

void WebRTCSessionCallTest::connectSessions()
{
    m_client->init();
    QTRY_COMPARE_WITH_TIMEOUT(m_client->status(), Session::SessionConnected, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->status(), Session::SessionConnected, kWaitMs);
}

void WebRTCSessionCallTest::callUpAcceptAndTheLabelledScreenTrack()
{
    QSignalSpy receiverSources(m_receiver.get(), &Session::sourceAdded);
    connectSessions();
    QVERIFY(m_receiver->call());
    QCOMPARE(m_receiver->call()->callId(), m_client->call()->callId());
    const QStringList subjectsSent = [this] {
        QStringList subjects;
        for (const QJsonObject &message : m_clientMessenger.sent())
            subjects << message.value(QStringLiteral("subject")).toString();
        return subjects;
    }();
    QCOMPARE(subjectsSent.first(), QStringLiteral("call-up"));
    QCOMPARE(m_receiverMessenger.sent().first().value(QStringLiteral("subject")).toString(),
             QStringLiteral("accept-call"));
    // The candidates the sessions exchanged were looked at (cleanup checks
    // that none leaves the private network).
    QVERIFY(m_clientMessenger.candidates() > 0);
    QVERIFY(m_receiverMessenger.candidates() > 0);

    QSignalSpy localTracks(m_client.get(), &WebRTCSession::localTrackAdded);
    m_client->enableScreenTrack(true, orvel::DisplayLayout::primaryScreenId());
    QVERIFY(CastwellTest::waitForCount(localTracks, 1, kWaitMs));
    QVERIFY(CastwellTest::waitForCount(receiverSources, 1, kWaitMs));
    // The track id the far end names the source by is the label the
    // "track-uuid" message gave the track.
    QCOMPARE(receiverSources.first().first().toString(), QStringLiteral("screen"));
    QVERIFY(m_clientMessenger.sent().end()
            != std::find_if(m_clientMessenger.sent().begin(), m_clientMessenger.sent().end(),
                            [](const QJsonObject &message) {
                                return message.value(QStringLiteral("subject")).toString()
                                    == QLatin1String("track-uuid");
                            }));
    auto *source = qobject_cast<cwrtc::VideoSource *>(m_receiver->getSource(QStringLiteral("screen")));
    QVERIFY(source);
    // frameReceived comes on the decoding thread; frameChanged, once the
    // frame is the source's, on the source's own.
    QSignalSpy frames(source, &vidrel::QTVideoSource::frameChanged);
    QVERIFY(CastwellTest::waitForCount(frames, 3, kWaitMs));

    // Statistics, while switched on, report the sent screen every second;
    // the list the window shows holds it as sent video, and the far end's
    // as received video.
    QSignalSpy reports(m_client.get(), &WebRTCSession::localReportCompleted);
    m_client->setStats(true);
    m_receiver->setStats(true);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(reports.begin(), reports.end(),
                                         [](const QList<QVariant> &report) {
                                             return report.first().toString() == QLatin1String("screen");
                                         }),
                             kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(hasTrackRow(m_client->statistics(), QStringLiteral("screen"), true), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(hasTrackRow(m_receiver->statistics(), QStringLiteral("screen"), false), kWaitMs);
    m_client->setStats(false);
    m_receiver->setStats(false);
    QCOMPARE(m_client->statistics()->rowCount(), 0);
    QTest::qWait(1100);
    const int afterStop = reports.count();
    QTest::qWait(1500);
    QCOMPARE(reports.count(), afterStop);
    // The far end's own reports keep coming, but nobody looks: nothing is kept.
    QCOMPARE(m_receiver->statistics()->rowCount(), 0);
}

void WebRTCSessionCallTest::strokesAndTouchbackCrossTheDataChannel()
{
    connectSessions();
    std::vector<std::unique_ptr<ShapeModel>> strokes;
    const QMetaObject::Connection taking =
        connect(m_receiver.get(), &Session::shapeReceived, this, [&strokes](ShapeModel *shape) {
            shape->setParent(nullptr);
            strokes.emplace_back(shape);
        });
    // Strokes still in flight when the test ends are the session's to delete,
    // not pushed into a vector that has gone.
    const auto stopTaking = qScopeGuard([&taking] { QObject::disconnect(taking); });
    const std::unique_ptr<PenModel> drawn = stroke();
    // The channel opens shortly after the call connects.
    QElapsedTimer timer;
    timer.start();
    while (strokes.empty() && timer.elapsed() < kWaitMs) {
        m_client->notifyShapeAdded(drawn.get(), 1.0, 1.0);
        QTest::qWait(100);
    }
    QVERIFY(!strokes.empty());
    QTest::qWait(200);
    const std::optional<orvel::DataChannelMessage::Pen> received =
        orvel::DataChannelMessage::penFrom(strokes.front().get());
    QVERIFY(received);
    QCOMPARE(received->points, (QVector<QPoint>{QPoint(5, 6), QPoint(50, 60), QPoint(120, 90)}));
    QCOMPARE(received->lineWidth, 3);

    // The far end is the receiver: its pointer record drives this client
    // while it shares its primary screen.
    orvel::SettingsManager::instance()->setEnableTouchback(true);
    m_client->setScreenEnabled(true);
    m_receiver->sendMouseEvent(true, 0, 0, 0, false, 10, 20);
    QTRY_COMPARE_WITH_TIMEOUT(m_injected, QStringList{QStringLiteral("mouse 10,20")}, kWaitMs);
}

bool WebRTCSessionCallTest::waitForOpenChannel()
{
    QSignalSpy strokes(m_receiver.get(), &Session::shapeReceived);
    const std::unique_ptr<PenModel> drawn = stroke();
    QElapsedTimer timer;
    timer.start();
    while (strokes.isEmpty() && timer.elapsed() < kWaitMs) {
        m_client->notifyShapeAdded(drawn.get(), 1.0, 1.0);
        QTest::qWait(100);
    }
    // The spy only counts: the strokes stay the session's, which frees them.
    return !strokes.isEmpty();
}

void WebRTCSessionCallTest::sendersWriteTheirRecords_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("mouse") << "mouse" << QList<int>{1} << QList<int>{32};
    QTest::newRow("wheel") << "wheel" << QList<int>{2} << QList<int>{40};
    QTest::newRow("text: press and release per UTF-16 unit")
        << "text" << QList<int>{6, 6, 6, 6} << QList<int>{20, 20, 20, 20};
    QTest::newRow("Qt key press") << "qtkey" << QList<int>{6} << QList<int>{20};
    QTest::newRow("remote-control packet without payload") << "remote" << QList<int>{7} << QList<int>{30};
}

void WebRTCSessionCallTest::sendersWriteTheirRecords()
{
    QFETCH(QString, sender);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, sizes);
    connectSessions();
    QVERIFY(waitForOpenChannel());
    QSignalSpy records(m_receiver->call().data(), &Call::dataChannelRawData);
    if (sender == QLatin1String("mouse")) {
        m_client->sendMouseEvent(true, 1, 1, 0, false, 10, 20);
    } else if (sender == QLatin1String("wheel")) {
        m_client->sendWheelEvent(true, QPoint(0, 120), 0, 0, QPoint(), 10, 20);
    } else if (sender == QLatin1String("text")) {
        m_client->sendKeyboardTextEvent(QStringLiteral("hé"));
    } else if (sender == QLatin1String("qtkey")) {
        m_client->sendQtKeyboardPressEvent(Qt::Key_Left, 0);
    } else {
        orvel::DataChannelMessage::RemoteControl packet;
        packet.packetType = 3;
        packet.size = QSizeF(1280, 720);
        m_client->onRemoteControlPacket(packet);
    }
    QVERIFY(CastwellTest::waitForCount(records, kinds.size(), kWaitMs));
    QTest::qWait(200);
    QCOMPARE(records.count(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i) {
        const QByteArray record = records.at(i).first().toByteArray();
        QCOMPARE(record.size(), sizes.at(i));
        QCOMPARE(orvel::DataChannelMessage::kindOf(record).value_or(-1), kinds.at(i));
    }
}

void WebRTCSessionCallTest::hangUpTakesBothSessionsToDisconnected()
{
    connectSessions();
    QList<int> receiverStatuses;
    connect(m_receiver.get(), &Session::statusChanged, this,
            [this, &receiverStatuses] { receiverStatuses << int(m_receiver->status()); });
    m_client->close();
    QCOMPARE(m_client->status(), Session::SessionDisconnecting);
    QTRY_COMPARE_WITH_TIMEOUT(m_client->status(), Session::SessionDisconnected, kWaitMs);
    QVERIFY(!m_client->call());
    // Whichever way the far call ends, its session learns it through
    // Disconnecting.
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->status(), Session::SessionDisconnected, kWaitMs);
    QCOMPARE(receiverStatuses.value(receiverStatuses.size() - 2), int(Session::SessionDisconnecting));
    QVERIFY(!m_receiver->call());
}

void WebRTCSessionCallTest::farSessionGoneWhileVideoFlows()
{
    QSignalSpy receiverSources(m_receiver.get(), &Session::sourceAdded);
    connectSessions();
    m_client->enableScreenTrack(true, orvel::DisplayLayout::primaryScreenId());
    QVERIFY(CastwellTest::waitForCount(receiverSources, 1, kWaitMs));
    auto *source = qobject_cast<cwrtc::VideoSource *>(m_receiver->getSource(QStringLiteral("screen")));
    QVERIFY(source);
    // frameReceived comes on the decoding thread; frameChanged, once the
    // frame is the source's, on the source's own.
    QSignalSpy frames(source, &vidrel::QTVideoSource::frameChanged);
    QVERIFY(CastwellTest::waitForCount(frames, 1, kWaitMs));
    // The engine keeps the far call; its track must no longer feed the
    // session's sources, which go with the session.
    const QWeakPointer<Call> farCall = m_receiver->call();
    m_receiver.reset();
    QVERIFY(farCall);
    QTest::qWait(1000);
    QCOMPARE(m_client->status(), Session::SessionConnected);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(QSize(1280, 1024),
                                      {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 1024), true}});
    return CastwellTest::runTest<QGuiApplication, WebRTCSessionCallTest>(argc, argv);
}

#include "WebRTCSessionCallTest.moc"
