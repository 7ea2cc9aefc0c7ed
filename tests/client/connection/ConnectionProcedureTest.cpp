// The connection procedure's outcomes against the stand-in receiver in its
// own process, one receiver answer per row: every failure ends at Idle before
// connectionError, with its code, the transport logged out and the
// connection timer stopped (no second error follows); every wait on the
// receiver ends at its bound; a cancelled wait ends quietly; a meeting the
// receiver ends is reported as lost, a meeting the user leaves is not.
#include "Connection.h"
#include "LoopbackCalls.h"
#include "LoopbackServices.h"
#include "Meeting.h"
#include "Session.h"
#include "SessionsModel.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "ReceiverCertificatePins.h"
#include "SettingsManager.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <cwrtc/CWRtc.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

using orvel::client::Connection;

namespace {

constexpr int kTimeoutMs = 400;
// The call's bound where a row expects it to run out.
constexpr int kCallBoundMs = 1500;
constexpr int kNoError = -1;
constexpr int kWaitMs = 15000;
const QString kTeacherToken = QStringLiteral("teacher-session-token");

struct Step
{
    QString subject;
    QString answer;
    QJsonObject parameters;
};

} // namespace

Q_DECLARE_METATYPE(Step)

class ConnectionProcedureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void outcomes_data();
    void outcomes();
    void cancelledWaitEndsQuietly_data();
    void cancelledWaitEndsQuietly();
    void receiverEndsTheMeeting_data();
    void receiverEndsTheMeeting();
    void changedReceiverCertificateEndsTheAttempt();
    void cleanupTestCase();

private:
    CastwellTest::LoopbackServices m_services;
    CastwellTest::StandInReceiverProcess m_receiver;
};

void ConnectionProcedureTest::initTestCase()
{
    QVERIFY(m_services.install());
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    qRegisterMetaType<Connection::SignalingError>();
    cwrtc::CWRtc::instance()->init();
    CastwellTest::allowLoopbackCalls(cwrtc::WebRTCCore::instance());
}

void ConnectionProcedureTest::init()
{
    QVERIFY(m_receiver.reset());
    orvel::SettingsManager::instance()->setUserToken(QString());
}

void ConnectionProcedureTest::cleanupTestCase()
{
    m_receiver.stop();
}

void ConnectionProcedureTest::outcomes_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("teacher");
    // The code of connectionError, or kNoError.
    QTest::addColumn<int>("error");
    // Without an error: whether the meeting is joined (else the attempt
    // waits, Connecting or short of Connected).
    QTest::addColumn<bool>("joins");

    const QString subscription = QStringLiteral("local-subscription");
    auto state = [&](const QString &value) {
        return Step{subscription, QStringLiteral("state"), {{QStringLiteral("state"), value}}};
    };
    auto capabilities = [](bool allowed, bool moderator) {
        return Step{QStringLiteral("get-capabilities"), QStringLiteral("capabilities"),
                    {{QStringLiteral("loginAsTeacherAllow"), allowed}, {QStringLiteral("moderatorMode"), moderator}}};
    };
    QTest::newRow("subscription ok") << state(QStringLiteral("ok")) << false << kNoError << true;
    QTest::newRow("wrong meeting id") << state(QStringLiteral("wrong_meeting_id")) << false << 13 << false;
    QTest::newRow("wrong credentials") << state(QStringLiteral("wrong_credentials")) << false << 1 << false;
    QTest::newRow("wrong flavour") << state(QStringLiteral("wrong_flavour")) << false << 10 << false;
    // Waits on the receiver end at their bounds: the first answer's (23)
    // and the call's (24).
    QTest::newRow("silent subscription")
        << Step{subscription, QStringLiteral("silent"), {}} << false << 23 << false;
    QTest::newRow("unknown state ends at the answer's bound") << state(QStringLiteral("later")) << false << 23 << false;
    QTest::newRow("refused with reason")
        << Step{QStringLiteral("connect"), QStringLiteral("refused"), {{QStringLiteral("reason"), 2}}} << false << 2
        << false;
    QTest::newRow("refused without reason")
        << Step{QStringLiteral("connect"), QStringLiteral("refused"), {}} << false << 0 << false;
    QTest::newRow("silence after connect")
        << Step{QStringLiteral("connect"), QStringLiteral("silent"), {}} << false << 15 << false;
    QTest::newRow("silence after get-capabilities")
        << Step{QStringLiteral("get-capabilities"), QStringLiteral("silent"), {}} << true << 15 << false;
    QTest::newRow("teacher allowed") << capabilities(true, false) << true << kNoError << true;
    QTest::newRow("teacher not allowed") << capabilities(false, false) << true << 16 << false;
    QTest::newRow("teacher in moderator mode") << capabilities(true, true) << true << 17 << false;
    QTest::newRow("silent call-up")
        << Step{QStringLiteral("call-up"), QStringLiteral("silent"), {}} << false << 24 << false;
    QTest::newRow("misaddressed accept-call")
        << Step{QStringLiteral("call-up"), QStringLiteral("misaddressed"), {}} << false << 24 << false;
}

void ConnectionProcedureTest::outcomes()
{
    QFETCH(Step, step);
    QFETCH(bool, teacher);
    QFETCH(int, error);
    QFETCH(bool, joins);

    QVERIFY(m_receiver.script(step.subject, step.answer, step.parameters));
    orvel::SettingsManager::instance()->setUserToken(teacher ? kTeacherToken : QString());

    Connection connection;
    connection.setConnectionTimeout(kTimeoutMs);
    // A call that should connect gets its whole bound.
    connection.setJoinBounds(kTimeoutMs, joins ? orvel::client::JoinDeadline::kCallMs : kCallBoundMs);
    QList<Connection::Status> statuses;
    QList<Connection::Status> atError;
    QList<int> codes;
    QObject::connect(&connection, &Connection::statusChanged, &connection,
                     [&] { statuses.append(connection.status()); });
    QObject::connect(&connection, &Connection::connectionError, &connection,
                     [&](Connection::SignalingError code) {
                         codes.append(int(code));
                         atError.append(connection.status());
                     });
    QSignalSpy errors(&connection, &Connection::connectionError);

    QElapsedTimer clock;
    clock.start();
    connection.connectToMeeting(m_receiver.sessionId());
    QCOMPARE(connection.status(), Connection::Connecting);

    if (error != kNoError) {
        QVERIFY2(errors.wait(kWaitMs), qPrintable(m_receiver.subjects().join(',')));
        QCOMPARE(codes, QList<int>{error});
        if (error == 15 || error == 23)
            QVERIFY(clock.elapsed() >= kTimeoutMs);
        if (error == 24) {
            QVERIFY2(clock.elapsed() >= kCallBoundMs, qPrintable(QString::number(clock.elapsed())));
            // The receiver had let this client in: it is told that it left.
            QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("disconnect")), kWaitMs);
        }
        QCOMPARE(atError, QList<Connection::Status>{Connection::Idle});
        QCOMPARE(statuses, (QList<Connection::Status>{Connection::Connecting, Connection::Idle}));
        QVERIFY(connection.session() == nullptr);
        // The timer stopped with the error: no time-out follows.
        QTest::qWait(kTimeoutMs * 3);
        QCOMPARE(codes.size(), 1);
        QCOMPARE(connection.status(), Connection::Idle);
        return;
    }

    if (joins) {
        QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, kWaitMs);
        // A teacher asks first and connects once allowed.
        const QStringList subjects = m_receiver.subjects();
        QCOMPARE(subjects.contains(QStringLiteral("get-capabilities")), teacher);
        QVERIFY(subjects.contains(QStringLiteral("connect")));
        // The receiver lists this client's node too: it is the local
        // session, never a participant row of its own.
        for (const orvel::Session *participant : orvel::client::Meeting::instance()->sessions()->sessions())
            QVERIFY(participant == connection.session() || participant->uid() != connection.uid());
    } else {
        QTest::qWait(kTimeoutMs * 4);
        QVERIFY(connection.status() != Connection::Connected);
        QVERIFY(connection.status() != Connection::Idle);
    }
    QCOMPARE(errors.count(), 0);

    connection.leaveMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, kWaitMs);
    QCOMPARE(errors.count(), 0);
}

// The user cancels while the receiver keeps silent: the attempt ends at
// Idle, and the bound that was running never reports afterwards.
void ConnectionProcedureTest::cancelledWaitEndsQuietly_data()
{
    QTest::addColumn<QString>("subject");
    // The subject the receiver has received when the wait is under way.
    QTest::addColumn<QString>("waitingAfter");
    QTest::newRow("first answer") << QStringLiteral("local-subscription") << QStringLiteral("local-subscription");
    QTest::newRow("call") << QStringLiteral("call-up") << QStringLiteral("call-up");
}

void ConnectionProcedureTest::cancelledWaitEndsQuietly()
{
    QFETCH(QString, subject);
    QFETCH(QString, waitingAfter);
    QVERIFY(m_receiver.script(subject, QStringLiteral("silent")));

    Connection connection;
    connection.setJoinBounds(kTimeoutMs, kCallBoundMs);
    QSignalSpy errors(&connection, &Connection::connectionError);
    connection.connectToMeeting(m_receiver.sessionId());
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(waitingAfter), kWaitMs);
    QVERIFY(errors.isEmpty());

    connection.leaveMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, kWaitMs);
    QTest::qWait(kCallBoundMs * 2);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(connection.status(), Connection::Idle);
}

// A joined meeting that ends without the user asking is reported once as
// lost (the window then offers Rejoin); leaving is not a loss.
void ConnectionProcedureTest::receiverEndsTheMeeting_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("error");
    QTest::newRow("receiver closes the connection") << QStringLiteral("close") << 25;
    QTest::newRow("receiver hangs up the call") << QStringLiteral("hang-up") << 25;
    QTest::newRow("user leaves") << QStringLiteral("leave") << kNoError;
}

void ConnectionProcedureTest::receiverEndsTheMeeting()
{
    QFETCH(QString, end);
    QFETCH(int, error);

    Connection connection;
    QList<int> codes;
    QList<Connection::Status> atError;
    QObject::connect(&connection, &Connection::connectionError, &connection,
                     [&](Connection::SignalingError code) {
                         codes.append(int(code));
                         atError.append(connection.status());
                     });
    connection.connectToMeeting(m_receiver.sessionId());
    QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Connected, kWaitMs);

    if (end == QLatin1String("close"))
        QVERIFY(m_receiver.closeConnections());
    else if (end == QLatin1String("hang-up"))
        QVERIFY(m_receiver.hangUp());
    else
        connection.leaveMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, kWaitMs);
    // Whatever else the end brings (the socket closing after a hang-up)
    // adds no second report.
    QTest::qWait(1500);
    QCOMPARE(codes, error == kNoError ? QList<int>{} : QList<int>{error});
    QCOMPARE(connection.status(), Connection::Idle);
}

// The receiver at the same address comes back with another certificate
// than the one pinned on the first contact.
void ConnectionProcedureTest::changedReceiverCertificateEndsTheAttempt()
{
    const QHostAddress address = m_receiver.address();
    const QString sessionId = m_receiver.sessionId();
    {
        // The first contact pins the certificate.
        QVERIFY(m_receiver.script(QStringLiteral("local-subscription"), QStringLiteral("silent")));
        Connection first;
        first.connectToMeeting(sessionId);
        QTRY_VERIFY_WITH_TIMEOUT(m_receiver.subjects().contains(QStringLiteral("local-subscription")), kWaitMs);
        first.leaveMeeting();
        QCOMPARE(first.status(), Connection::Idle);
    }
    m_receiver.stop();
    QVERIFY2(m_receiver.start(address), qPrintable(m_receiver.errorString()));
    QCOMPARE(m_receiver.sessionId(), sessionId);

    Connection connection;
    connection.setConnectionTimeout(kTimeoutMs);
    QList<Connection::Status> statuses;
    QObject::connect(&connection, &Connection::statusChanged, &connection,
                     [&] { statuses.append(connection.status()); });
    QSignalSpy changed(&connection, &Connection::receiverIdentityChanged);
    QSignalSpy errors(&connection, &Connection::connectionError);
    connection.connectToMeeting(sessionId);

    QVERIFY(changed.wait(kWaitMs));
    QCOMPARE(changed.first().first().toString(), sessionId);
    // Both identities in the short form a person compares: the remembered
    // one as pinned, and another one.
    const QString pinned = changed.first().at(1).toString();
    const QString presented = changed.first().at(2).toString();
    const QRegularExpression shortForm(QStringLiteral("^[0-9A-F]{4}( [0-9A-F]{4}){3}$"));
    QVERIFY2(shortForm.match(pinned).hasMatch(), qPrintable(pinned));
    QVERIFY2(shortForm.match(presented).hasMatch(), qPrintable(presented));
    QCOMPARE(pinned, orvel::ReceiverCertificatePins::shortForm(
                         QString::fromLatin1(orvel::ReceiverCertificatePins().pinnedFingerprint(sessionId))));
    QVERIFY(pinned != presented);
    QCOMPARE(statuses, (QList<Connection::Status>{Connection::Connecting, Connection::Idle}));
    QVERIFY(connection.session() == nullptr);
    QTest::qWait(kTimeoutMs * 3);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!m_receiver.subjects().contains(QStringLiteral("local-subscription")));
    QVERIFY(orvel::SettingsManager::instance()->forgetReceiver(sessionId));
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    CastwellTest::startPrivateDisplay(QSize(1280, 720), {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 720), true}});
    return CastwellTest::runTest<QGuiApplication, ConnectionProcedureTest>(argc, argv);
}

#include "ConnectionProcedureTest.moc"
