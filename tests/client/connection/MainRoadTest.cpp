// The client's main road through Client against a whole stand-in receiver in
// its own process: join over the direct path, present the screen with the
// computer's sound, be driven by touch-back, stop presenting, leave. Runs in
// a private network namespace with a private X server and a private
// PulseAudio server.
#include "Client.h"
#include "Connection.h"
#include "LoopbackCalls.h"
#include "LoopbackServices.h"
#include "Meeting.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "SettingsManager.h"
#include "SourceManager.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <cwrtc/CWRtc.h>

#include <QGuiApplication>
#include <QJsonObject>
#include <QSignalSpy>

#include "X11ClickWindow.h"
// Xlib's macro would hide the connection's status type.
#undef Status

using orvel::Client;
using orvel::client::Connection;
using orvel::client::Meeting;

using CastwellTest::PulseServer;

namespace {

const QSize kScreen(1280, 720);
constexpr int kJoinMs = 20000;
constexpr int kMediaMs = 20000;

} // namespace

class MainRoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void joinPresentControlStopLeave();
    void closeWhileConnectedWaitsForTheDisconnection();
    void cleanupTestCase();

private:
    // Joins through Client and waits for Connected; the statuses seen.
    bool join(Client &client, QList<Connection::Status> *statuses);

    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
};

void MainRoadTest::initTestCase()
{
    QVERIFY(m_services.install());
    // The client's speaker is the default sink; the receiver plays what it
    // receives into a sink of its own, which the client never records.
    QVERIFY2(m_pulse.start({PulseServer::nullSink(QStringLiteral("speaker")),
                            PulseServer::nullSink(QStringLiteral("receiverout"))}),
             qPrintable(m_pulse.error()));
    QVERIFY(!m_pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("receiverout"));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    // The engine the Client opens, allowed to call over the namespace's
    // only interface.
    cwrtc::CWRtc::instance()->init();
    CastwellTest::allowLoopbackCalls(cwrtc::WebRTCCore::instance());

    orvel::SettingsManager::instance()->setEnableTouchback(true);
    orvel::SettingsManager::instance()->setMuteLocalAudio(false);
}

void MainRoadTest::init()
{
    QVERIFY(m_receiver.reset());
}

void MainRoadTest::cleanupTestCase()
{
    m_pulse.stopTone();
    m_receiver.stop();
}

bool MainRoadTest::join(Client &client, QList<Connection::Status> *statuses)
{
    Connection *connection = client.connection();
    QObject::connect(connection, &Connection::statusChanged, connection,
                     [connection, statuses] { statuses->append(connection->status()); });
    client.broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    client.open();
    client.startConnectionProcess(QStringLiteral("Presenter"), m_receiver.sessionId());
    return QTest::qWaitFor([connection] { return connection->status() == Connection::Connected; }, kJoinMs);
}

void MainRoadTest::joinPresentControlStopLeave()
{
    Client client;
    Connection *connection = client.connection();
    QSignalSpy joined(&client, &Client::joinedMeeting);
    QSignalSpy exited(&client, &Client::exitedMeeting);
    QSignalSpy errors(connection, &Connection::connectionError);
    QList<Connection::Status> statuses;

    QVERIFY2(join(client, &statuses), qPrintable(m_receiver.log().right(4000)));
    // Connecting from the attempt's start until the local session's call to
    // the receiver connects.
    QCOMPARE(statuses, (QList<Connection::Status>{Connection::Connecting, Connection::Connected}));
    QCOMPARE(joined.count(), 1);
    QCOMPARE(errors.count(), 0);
    const QStringList subjects = m_receiver.subjects();
    for (const QString &subject : {QStringLiteral("local-subscription"), QStringLiteral("connect"),
                                   QStringLiteral("call-up"), QStringLiteral("negotiating")})
        QVERIFY2(subjects.contains(subject), qPrintable(subject + QStringLiteral(" missing: ") + subjects.join(',')));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kMediaMs);
    const QJsonObject connect = m_receiver.messagesWithSubject(QStringLiteral("connect")).first();
    QCOMPARE(connect.value(QStringLiteral("body")).toObject().value(QStringLiteral("node")).toObject().value(
                 QStringLiteral("deviceOS")),
             QJsonValue(QStringLiteral("linux")));

    // Present: the receiver grants, the screen track carries the X screen.
    connection->startPresent();
    QTRY_VERIFY_WITH_TIMEOUT(Meeting::instance()->presenter() == connection->session(), kMediaMs);
    QVERIFY(!m_receiver.messagesWithSubject(QStringLiteral("active-display-change")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 10, kMediaMs);
    const QJsonObject screen = m_receiver.track(QStringLiteral("screen"));
    QCOMPARE(screen.value(QStringLiteral("width")).toInt(), kScreen.width());
    QCOMPARE(screen.value(QStringLiteral("height")).toInt(), kScreen.height());

    // The computer's sound: a tone played into the default sink arrives on
    // the loopback track.
    QVERIFY(m_pulse.startTone(QStringLiteral("speaker")));
    connection->sourceManager()->setShareAudio(true);
    connection->setOutputEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.audioEnergy(QStringLiteral("audioloopback")) > 0.05, kMediaMs);
    m_pulse.stopTone();

    // Touch-back: a click from the display reaches a window under it.
    CastwellTest::ClickWindow window(kScreen);
    QVERIFY(window.isValid());
    const QPoint at(640, 360);
    QVERIFY(m_receiver.sendTouchback(QStringLiteral("mouse"), {{QStringLiteral("accepted"), true},
                                                                {QStringLiteral("button"), 1},
                                                                {QStringLiteral("buttons"), 1},
                                                                {QStringLiteral("x"), at.x()},
                                                                {QStringLiteral("y"), at.y()}}));
    QVERIFY(m_receiver.sendTouchback(QStringLiteral("mouse"), {{QStringLiteral("accepted"), true},
                                                                {QStringLiteral("button"), 1},
                                                                {QStringLiteral("buttons"), 0},
                                                                {QStringLiteral("x"), at.x()},
                                                                {QStringLiteral("y"), at.y()}}));
    QTRY_COMPARE_WITH_TIMEOUT(window.presses(), QStringList{QStringLiteral("press 1 at 640,360")}, 5000);

    // Stop presenting: the screen track goes.
    connection->stopPresent();
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("screen")).value(QStringLiteral("active")).toBool(),
                             kMediaMs);
    QVERIFY(Meeting::instance()->presenter() == nullptr);

    // Leave: the receiver hears "disconnect" and the call's "hang-up".
    statuses.clear();
    client.disconnectFromMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(connection->status(), Connection::Idle, kJoinMs);
    QCOMPARE(statuses, (QList<Connection::Status>{Connection::Disconnecting, Connection::Disconnected,
                                                  Connection::Idle}));
    QVERIFY(connection->session() == nullptr);
    QCOMPARE(exited.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("hang-up")), 5000);
    QVERIFY(m_receiver.subjects().contains(QStringLiteral("disconnect")));
    QCOMPARE(errors.count(), 0);
}

void MainRoadTest::closeWhileConnectedWaitsForTheDisconnection()
{
    Client client;
    Connection *connection = client.connection();
    QList<Connection::Status> statuses;
    QVERIFY2(join(client, &statuses), qPrintable(m_receiver.log().right(4000)));

    QSignalSpy closed(&client, &Client::closed);
    QList<Connection::Status> atClosed;
    QObject::connect(&client, &Client::closed, &client, [&] { atClosed.append(connection->status()); });
    client.close();
    QCOMPARE(closed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, kJoinMs);
    QCOMPARE(atClosed, QList<Connection::Status>{Connection::Disconnected});
    QTRY_COMPARE_WITH_TIMEOUT(connection->status(), Connection::Idle, kJoinMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("hang-up")), 5000);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, MainRoadTest>(argc, argv);
}

#include "MainRoadTest.moc"
