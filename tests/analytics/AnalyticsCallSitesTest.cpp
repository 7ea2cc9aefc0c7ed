// The connection's reports as the collector receives them: joining over the
// direct WebSocket carries a local meeting, the first screen track a stream
// with a fresh 32-digit id, and leaving the meeting's duration without the
// stream, and a pen stroke the draw event the presenter's kind names, once
// per meeting. A recording messenger stands in for the transport; the cloud
// services and the collector are loopback fixtures.
#include "AnalyticsManager.h"
#include "CWAnalyticsController.h"
#include "Connection.h"
#include "FakeAudioBackend.h"
#include "FakeMessenger.h"
#include "LocalAudio.h"
#include "LoopbackCollector.h"
#include "LoopbackServices.h"
#include "Meeting.h"
#include "PenModel.h"
#include "PrivateNetwork.h"
#include "Session.h"
#include "SessionFactory.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

using orvel::client::Connection;
using orvel::client::Meeting;
using namespace orvel::cwanalytics;

namespace {

QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Finds an attached context by the second part of its slash-separated schema: "a/ctx-meeting/b"
// has the name ctx-meeting. An event without such a context gives an empty object, which is how
// the tests check for absence.
QJsonObject contextData(const QJsonObject &event, const QString &name)
{
    for (const QJsonValue &context : contextsOf(event)) {
        if (context[QStringLiteral("schema")].toString().section(QLatin1Char('/'), 1, 1) == name)
            return context[QStringLiteral("data")].toObject();
    }
    return {};
}

} // namespace

// Each test drives a real Connection through a fake transport and compares the events that reach
// the collector. The test functions run in declaration order and share one collector, whose events
// add up: meetingAndScreenReports() expects exactly its own three and so has to come first, while
// the draw test skips what was there before.
class AnalyticsCallSitesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void meetingAndScreenReports();
    void drawEventFollowsPresenterType_data();
    void drawEventFollowsPresenterType();

private:
    CastwellTest::LoopbackServices m_services;
    CastwellTest::FakeAudioBackend m_audio;
    LoopbackCollector m_collector;
};

// Runs once before the tests; a failed check here keeps them from running. The collector is
// started before init() because init() is given its address.
void AnalyticsCallSitesTest::initTestCase()
{
    QVERIFY(m_services.install());
    orvel::LocalAudio::instance()->bindEngine(&m_audio);
    QVERIFY(m_collector.start());
    QVERIFY(CWAnalyticsController::instance()->init(m_collector.url(), CWAnalyticsAppId::ClientLinux,
                                                    CWAnalyticsTrackerName::KavoraDevel, CWAnalyticsFlavour::Vanilla,
                                                    QStringLiteral("2.35.3")));
}

void AnalyticsCallSitesTest::meetingAndScreenReports()
{
    // Declared before the connection, so that on an early return from a failed check the
    // connection is destroyed first, while its messenger still exists.
    CastwellTest::FakeMessenger messenger;
    auto connection = std::make_unique<Connection>(&messenger);
    connection->connectToMeeting(QStringLiteral("2130706433"));
    Q_EMIT messenger.connectedToWebSocket();
    messenger.deliver(json(R"({"subject": "local-subscription", "localSubscription": {"state": "ok"}})"));
    QVERIFY(connection->session());

    connection->onJoinedMeeting();
    // Called by name, which gives false if no slot matches the name and argument types, so a
    // renamed slot fails the check.
    QVERIFY(QMetaObject::invokeMethod(connection.get(), "onLocalTrackAdded", Q_ARG(QString, QStringLiteral("screen"))));
    // A second screen track of the same stream is no new share.
    QVERIFY(QMetaObject::invokeMethod(connection.get(), "onLocalTrackAdded", Q_ARG(QString, QStringLiteral("screen"))));
    connection->onExitedMeeting();

    // The four calls above must give three events. A second share event would take the third
    // place, where the duration is expected, and fail the comparison below.
    QVERIFY(m_collector.waitForEvents(3));
    for (const QJsonObject &request : m_collector.requests())
        QCOMPARE(request[QStringLiteral("errors")].toArray(), QJsonArray());
    QCOMPARE(m_collector.eventIds(),
             QStringList({"join-meeting", "client-share-screen", "client-meeting-duration"}));
    const QVector<QJsonObject> events = m_collector.events();

    const QJsonObject meeting = contextData(events[0], QStringLiteral("ctx-meeting"));
    QCOMPARE(meeting[QStringLiteral("id")].toString(), connection->meetingUniqueId());
    QCOMPARE(meeting[QStringLiteral("local")].toBool(), true);
    QCOMPARE(meeting[QStringLiteral("kind")].toString(), QStringLiteral("sub"));
    QVERIFY(contextData(events[0], QStringLiteral("ctx-stream")).isEmpty());

    const QJsonObject stream = contextData(events[1], QStringLiteral("ctx-stream"));
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(stream[QStringLiteral("id")].toString()).hasMatch(),
             qPrintable(stream[QStringLiteral("id")].toString()));
    QCOMPARE(stream[QStringLiteral("audio")].toBool(), true);
    QCOMPARE(stream[QStringLiteral("protocol")].toString(), QStringLiteral("webrtc"));

    QVERIFY(!contextData(events[2], QStringLiteral("ctx-meeting")).isEmpty());
    QVERIFY(contextData(events[2], QStringLiteral("ctx-stream")).isEmpty());

    // The Meeting instance outlives the test, so its status is put back to idle for the next one,
    // after the connection is gone.
    connection.reset();
    Meeting::instance()->setStatus(Meeting::MeetingIdle);
}

// Each row runs the test below once, with a presenter of that device type and the draw event it
// must cause.
void AnalyticsCallSitesTest::drawEventFollowsPresenterType_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("event");
    QTest::newRow("whiteboard presents") << "whiteboard" << "client-draw-whiteboard";
    QTest::newRow("a shared stream presents") << "airplay" << "client-draw-stream";
}

void AnalyticsCallSitesTest::drawEventFollowsPresenterType()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, event);
    // Events from earlier runs stay in the collector. After the three of the first test, the first
    // row starts at 3 and waits for 6, the second starts at 6 and waits for 9.
    const int seen = m_collector.events().size();

    CastwellTest::FakeMessenger messenger;
    auto connection = std::make_unique<Connection>(&messenger);
    connection->connectToMeeting(QStringLiteral("2130706433"));
    Q_EMIT messenger.connectedToWebSocket();
    messenger.deliver(json(R"({"subject": "local-subscription", "localSubscription": {"state": "ok"}})"));
    QVERIFY(connection->session());
    // As the receiver's "connected" answer would make it.
    Meeting::instance()->setLocalSession(connection->session());
    connection->onJoinedMeeting();

    const QString presenterUid = QStringLiteral("presenter-") + deviceType;
    Meeting::instance()->addSession(orvel::client::SessionFactory::instance()->createSession(
        QJsonObject{{QStringLiteral("uid"), presenterUid}, {QStringLiteral("deviceType"), deviceType}}));
    QVERIFY(QMetaObject::invokeMethod(Meeting::instance(), "onPresenterChangeFromOtherToOther",
                                      Q_ARG(QString, presenterUid)));
    QVERIFY(Meeting::instance()->presenter());

    // One stroke is passed twice as a pointer to its ShapeModel base; the type written in Q_ARG
    // must match the slot's parameter by name.
    PenModel stroke;
    for (int i = 0; i < 2; ++i) // once per meeting
        QVERIFY(QMetaObject::invokeMethod(connection.get(), "onWhiteboardShapeAdded",
                                          Q_ARG(const ShapeModel *, &stroke)));
    connection->onExitedMeeting();

    QVERIFY(m_collector.waitForEvents(seen + 3));
    QCOMPARE(m_collector.eventIds().mid(seen), QStringList({"join-meeting", event, "client-meeting-duration"}));
    for (const QJsonObject &request : m_collector.requests())
        QCOMPARE(request[QStringLiteral("errors")].toArray(), QJsonArray());

    // Presenter and status belong to the shared Meeting instance, so both are reset here to keep
    // this row's presenter out of the next one.
    Meeting::instance()->clearPresenter();
    connection.reset();
    Meeting::instance()->setStatus(Meeting::MeetingIdle);
}

// The private network is entered before runTest(), so no test function runs outside it.
int main(int argc, char *argv[])
{
    // The connection's cloud services and the collector are on loopback, and
    // nothing else is reachable in any case.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QGuiApplication, AnalyticsCallSitesTest>(argc, argv);
}

#include "AnalyticsCallSitesTest.moc"
