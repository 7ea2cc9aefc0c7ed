// Remote control of a whole stand-in receiver in its own process: the client
// joins over the direct path as the meeting's teacher, asks for control, gets
// the receiver's screen back, drags on it and ends the period in each of the
// three ways. Runs in a private network namespace with an X server of its own
// (the receiver returns that screen).
#include "Client.h"
#include "Connection.h"
#include "LoopbackCalls.h"
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "RemoteControlController.h"
#include "RemoteControlManager.h"
#include "Session.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <cwrtc/CWRtc.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QtEndian>

using orvel::Client;
using orvel::Session;
using orvel::client::Connection;
using orvel::remotecontrol::RemoteControlController;
using orvel::remotecontrol::RemoteControlManager;

namespace {

const QSize kScreen(1280, 720);
constexpr int kJoinMs = 20000;
constexpr int kMediaMs = 20000;

QString statusName(RemoteControlManager::RemoteControlStatus status)
{
    return QString::fromLatin1(QMetaEnum::fromType<RemoteControlManager::RemoteControlStatus>().valueToKey(status));
}

// A kind-7 record as the receiver reads it: "<type> <width>x<height>" and
// the payload's points, each 16 bytes (x then y, unsigned 64-bit,
// little-endian); other records as "kind <n>".
QString describeRecord(const QByteArray &record)
{
    constexpr int header = 4 + 1 + 8 + 8 + 4 + 1 + 4;
    if (record.size() < 4)
        return QStringLiteral("short record");
    const auto *bytes = reinterpret_cast<const uchar *>(record.constData());
    const qint32 kind = qFromLittleEndian<qint32>(bytes);
    if (kind != 7)
        return QStringLiteral("kind %1").arg(kind);
    if (record.size() < header)
        return QStringLiteral("short kind 7");
    const int type = bytes[4];
    const quint64 width = qFromLittleEndian<quint64>(bytes + 5);
    const quint64 height = qFromLittleEndian<quint64>(bytes + 13);
    const qint32 length = qFromLittleEndian<qint32>(bytes + 26);
    if (length != record.size() - header || length % 16 != 0)
        return QStringLiteral("kind 7 with a payload of %1 bytes").arg(length);
    QStringList words{QStringLiteral("%1 %2x%3").arg(type).arg(width).arg(height)};
    for (int at = header; at < record.size(); at += 16)
        words << QStringLiteral("%1,%2")
                     .arg(qFromLittleEndian<quint64>(bytes + at))
                     .arg(qFromLittleEndian<quint64>(bytes + at + 8));
    return words.join(QLatin1Char(' '));
}

} // namespace

class RemoteControlReceiverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void controlDragAndEnd_data();
    void controlDragAndEnd();
    void cleanupTestCase();

private:
    QStringList receivedRecords();

    CastwellTest::LoopbackServices m_services;
    CastwellTest::StandInReceiverProcess m_receiver;
    // One client for the process, as the program has; each row joins and
    // leaves with it.
    std::unique_ptr<Client> m_client;
};

void RemoteControlReceiverTest::initTestCase()
{
    QVERIFY(m_services.install());
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    cwrtc::CWRtc::instance()->init();
    CastwellTest::allowLoopbackCalls(cwrtc::WebRTCCore::instance());
    m_client = std::make_unique<Client>();
    m_client->broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    m_client->open();
}

void RemoteControlReceiverTest::init()
{
    QVERIFY(m_receiver.reset());
}

void RemoteControlReceiverTest::cleanupTestCase()
{
    m_client.reset();
    m_receiver.stop();
}

QStringList RemoteControlReceiverTest::receivedRecords()
{
    QStringList described;
    for (const QByteArray &record : m_receiver.records())
        described << describeRecord(record);
    return described;
}

void RemoteControlReceiverTest::controlDragAndEnd_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("shownAfterwards");
    QTest::addColumn<bool>("endRequestSent");

    // Ending it on either side takes the receiver's screen away again, which
    // the controller reports as Disconnected once the period is over.
    QTest::newRow("the user ends it") << "end" << QStringList{"RequestEnd", "Idle", "Disconnected", "Idle"} << true;
    QTest::newRow("stopped on the display")
        << "finished 0" << QStringList{"Stopped", "Idle", "RequestEnd", "Idle", "Disconnected", "Idle"} << true;
    QTest::newRow("the receiver ends it") << "finished 1" << QStringList{"Ended", "Idle"} << false;
}

void RemoteControlReceiverTest::controlDragAndEnd()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, shownAfterwards);
    QFETCH(bool, endRequestSent);

    QVERIFY(m_receiver.script(QStringLiteral("connect"), QStringLiteral("connected"),
                              {{QStringLiteral("limitations"), QJsonObject{{QStringLiteral("remoteControlAllow"), true}}}}));
    Connection *connection = m_client->connection();
    QCOMPARE(connection->status(), Connection::Idle);
    m_client->startConnectionProcess(QStringLiteral("Teacher"), m_receiver.sessionId());
    QVERIFY2(QTest::qWaitFor([connection] { return connection->status() == Connection::Connected; }, kJoinMs),
             qPrintable(m_receiver.log().right(4000)));
    Session *session = connection->session();
    QVERIFY(session);
    const QString uid = session->uid();
    RemoteControlManager *manager = connection->remoteControlManager();
    RemoteControlController *controller = connection->remoteControlController();
    QStringList shown;
    const QMetaObject::Connection recording =
        connect(controller, &RemoteControlController::remoteControlStatusChanged, controller,
                [&] { shown << statusName(controller->status()); });
    const auto leave = qScopeGuard([&] {
        disconnect(recording);
        m_client->disconnectFromMeeting();
        if (!QTest::qWaitFor([connection] { return connection->status() == Connection::Idle; }, kJoinMs))
            qWarning() << "the client did not leave the meeting";
    });

    // The receiver makes this participant the meeting's active teacher.
    QVERIFY(m_receiver.sendMessage({{QStringLiteral("subject"), QStringLiteral("set-teacher")},
                                    {QStringLiteral("from"), QStringLiteral("admin-receiver")},
                                    {QStringLiteral("to"), uid},
                                    {QStringLiteral("target"), uid},
                                    {QStringLiteral("teacher"), int(Session::TeacherStatusActive)}}));
    QTRY_VERIFY_WITH_TIMEOUT(manager->enabled(), 5000);

    // Asked for, answered, the screen returned: control after the shortest
    // wait at the earliest.
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    controller->begin();
    QTRY_COMPARE_WITH_TIMEOUT(controller->status(), RemoteControlManager::ControlConnected, kMediaMs);
    QVERIFY2(sinceRequest.elapsed() >= RemoteControlManager::MinimumWaitMs, qPrintable(QString::number(sinceRequest.elapsed())));
    QCOMPARE(shown, (QStringList{"RequestBegin", "ControlConnected"}));
    const QList<QJsonObject> requests = m_receiver.messagesWithSubject(QStringLiteral("begin-remote-control"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().value(QStringLiteral("source")).toString(), uid);
    QCOMPARE(requests.first().value(QStringLiteral("to")).toString(), QStringLiteral("admin-receiver"));
    QVERIFY(session->getSource(QStringLiteral("screen")));

    // A drag on the returned picture, in its pixels.
    controller->resolutionChangedEvent(QSizeF(kScreen));
    controller->mousePressedEvent(QPointF(100, 200), 1);
    // Held past the drag threshold: the drag has started once its first
    // record is there (a fixed wait could end before a busy event loop ran
    // the threshold's timer).
    QTRY_COMPARE_WITH_TIMEOUT(receivedRecords(), QStringList{"11 1280x720 100,200"}, 5000);
    controller->mousePositionChangedEvent(1, QPointF(300.7, 400.2));
    controller->mouseReleasedEvent(QPointF(500, 600), 1);
    const QStringList drag{"11 1280x720 100,200", "14 1280x720 300,400", "13 1280x720 100,200 300,400 500,600"};
    QTRY_COMPARE_WITH_TIMEOUT(receivedRecords(), drag, 5000);

    shown.clear();
    if (ending == "end") {
        controller->end();
    } else {
        QVERIFY(m_receiver.sendMessage({{QStringLiteral("subject"), QStringLiteral("remote-control-finished")},
                                        {QStringLiteral("from"), QStringLiteral("admin-receiver")},
                                        {QStringLiteral("to"), uid},
                                        {QStringLiteral("source"), uid},
                                        {QStringLiteral("body"),
                                         QJsonObject{{QStringLiteral("reason"), ending.mid(9).toInt()}}}}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(shown, shownAfterwards, kMediaMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.messagesWithSubject(QStringLiteral("end-remote-control")).size(),
                              endRequestSent ? 1 : 0, 5000);
    // Nothing more goes to the receiver once the period is over.
    controller->mouseWheelEvent(QPointF(0, 120));
    QTest::qWait(300);
    QCOMPARE(receivedRecords(), drag);
    QCOMPARE(controller->status(), RemoteControlManager::Idle);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    return CastwellTest::runTest<QGuiApplication, RemoteControlReceiverTest>(argc, argv);
}

#include "RemoteControlReceiverTest.moc"
