#include "AnalyticsManager.h"
#include "AnalyticsMeeting.h"
#include "AnalyticsStream.h"
#include "CWAnalyticsController.h"
#include "LoopbackCollector.h"

#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <memory>

// The usage reports as the collector receives them: every posted body is
// checked against the Iglu schemas by the loopback collector. The library's
// tracker exists once per process, so CTest runs each function in a process
// of its own; each starts reporting to its own collector before the manager
// starts (whose own start then changes nothing).

using orvel::client::AnalyticsManager;
using orvel::cwanalytics::AnalyticsMeeting;
using orvel::cwanalytics::AnalyticsStream;
using orvel::cwanalytics::CWAnalyticsAppId;
using orvel::cwanalytics::CWAnalyticsController;
using orvel::cwanalytics::CWAnalyticsEvent;
using orvel::cwanalytics::CWAnalyticsFlavour;
using orvel::cwanalytics::CWAnalyticsTrackerName;

namespace {

const QString streamId = QStringLiteral("0123456789abcdef0123456789abcdef");

// "ctx-meeting" of "iglu:com.tessaro.kavora/ctx-meeting/jsonschema/1-0-0".
QString contextName(const QJsonValue &context)
{
    return context[QStringLiteral("schema")].toString().section(QLatin1Char('/'), 1, 1);
}

QJsonObject contextData(const QJsonObject &event, const QString &name)
{
    for (const QJsonValue &context : contextsOf(event)) {
        if (contextName(context) == name)
            return context[QStringLiteral("data")].toObject();
    }
    return {};
}

QStringList contextNames(const QJsonObject &event)
{
    QStringList names;
    for (const QJsonValue &context : contextsOf(event))
        names << contextName(context);
    return names;
}

const QStringList globalContexts{"ctx-os-info", "ctx-app-info", "ctx-display-info", "ctx-app-info", "ctx-device-info",
                                 "client_session"};

} // namespace

class AnalyticsReportingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mappingTables();
    void meetingAndStreamContexts_data();
    void meetingAndStreamContexts();
    void secondMeetingEndsTheFirst();
    void drawEventsOncePerMeeting();
    void userContextFollowsSignIn();
    void failedInitTurnsReportingOff();

private:
    // The events the collector got, each checked against the schemas.
    QVector<QJsonObject> collected(int count);

    std::unique_ptr<LoopbackCollector> m_collector;
    AnalyticsManager *m_manager = nullptr;
    int m_seen = 0; // events of earlier rows
};

void AnalyticsReportingTest::init()
{
    if (QLatin1String(QTest::currentTestFunction()) == QLatin1String("failedInitTurnsReportingOff"))
        return;
    // One collector for the process: data rows share the one tracker.
    if (!m_collector) {
        m_collector = std::make_unique<LoopbackCollector>();
        QVERIFY(m_collector->start());
        QVERIFY(CWAnalyticsController::instance()->init(m_collector->url(), CWAnalyticsAppId::ClientLinux,
                                                        CWAnalyticsTrackerName::KavoraDevel,
                                                        CWAnalyticsFlavour::Vanilla, QStringLiteral("2.35.3")));
        m_manager = AnalyticsManager::instance();
    }
    QVERIFY(CWAnalyticsController::instance()->isReporting());
    m_seen = m_collector->events().size();
}

void AnalyticsReportingTest::cleanup()
{
    // A failed row leaves no meeting behind for the next.
    if (m_manager)
        m_manager->untrackMeeting();
}

QVector<QJsonObject> AnalyticsReportingTest::collected(int count)
{
    if (!m_collector->waitForEvents(m_seen + count))
        qWarning() << "collected" << m_collector->eventIds();
    for (const QJsonObject &request : m_collector->requests()) {
        const QJsonArray errors = request[QStringLiteral("errors")].toArray();
        if (!errors.isEmpty())
            qWarning() << "schema findings" << errors;
        if (!errors.isEmpty())
            return {};
    }
    return m_collector->events().mid(m_seen);
}

void AnalyticsReportingTest::mappingTables()
{
    const QList<QPair<QString, QString>> channels{
        {"released", "kav-prod"}, {"beta", "kav-beta"}, {"alpha", "kav-alpha"}, {"nightly", "kav-devel"}, {"", "kav-devel"}};
    for (const auto &[channel, name] : channels)
        QCOMPARE(CWAnalyticsController::trackerName(AnalyticsManager::trackerForChannel(channel)), name);

    const QList<QPair<QString, QString>> releases{
        {"zorvik", "zorvik"}, {"vanilla", "vanilla"}, {"marwick", "vanilla"}, {"", "vanilla"}};
    for (const auto &[release, name] : releases)
        QCOMPARE(CWAnalyticsController::flavourName(AnalyticsManager::flavourForRelease(release)), name);

    QCOMPARE(CWAnalyticsController::appIdName(CWAnalyticsAppId::ClientLinux), QStringLiteral("client-linux"));
    QCOMPARE(CWAnalyticsController::appKind(CWAnalyticsAppId::ClientLinux), QStringLiteral("client"));
    QCOMPARE(CWAnalyticsController::appPlatform(CWAnalyticsAppId::ClientLinux), QStringLiteral("linux"));
    QCOMPARE(CWAnalyticsController::appKind(QStringLiteral("receiver-windows-x")), QStringLiteral("receiver"));
    QCOMPARE(CWAnalyticsController::appPlatform(QStringLiteral("receiver-windows-x")), QStringLiteral("windows-x"));
    QCOMPARE(CWAnalyticsController::appKind(QStringLiteral("client")), QStringLiteral("client"));
    QCOMPARE(CWAnalyticsController::appPlatform(QStringLiteral("client")), QStringLiteral("client"));

    const QList<QPair<qint64, int>> durations{
        {(59 * 60 + 59) * 1000, 59}, {(2 * 60 + 5) * 60000, 125}, {59999, 0}, {0, 0}};
    for (const auto &[elapsed, minutes] : durations)
        QCOMPARE(AnalyticsManager::durationMinutes(elapsed), minutes);

    // An event with no user, meeting or stream carries only the global contexts.
    m_manager->sendEvent(CWAnalyticsEvent::UpdateButtonPressed);
    const QVector<QJsonObject> events = collected(1);
    QCOMPARE(events.size(), 1);
    QCOMPARE(contextNames(events[0]), globalContexts);
    QCOMPARE(contextData(events[0], "ctx-app-info")["flavour"].toString(), QStringLiteral("vanilla"));
    QCOMPARE(contextData(events[0], "ctx-app-info")["version"].toString(), QStringLiteral("2.35.3"));
    bool platformSeen = false;
    for (const QJsonValue &context : contextsOf(events[0])) {
        if (context["schema"].toString().startsWith("iglu:com.tessaro.kavora/ctx-app-info/")) {
            QCOMPARE(context["data"]["type"].toString(), QStringLiteral("client"));
            QCOMPARE(context["data"]["platform"].toString(), QStringLiteral("linux"));
            platformSeen = true;
        }
    }
    QVERIFY(platformSeen);
    QCOMPARE(eventDataOf(events[0])["id"].toString(), QStringLiteral("update-button-pressed"));
}

void AnalyticsReportingTest::meetingAndStreamContexts_data()
{
    QTest::addColumn<int>("connectionType");
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("qualityText");
    QTest::addColumn<int>("sessionType");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("shareEvent");
    QTest::newRow("WebSocket, 1080, webrtc, share") << 1 << true << 1 << "1080" << 0 << "webrtc"
                                                     << int(CWAnalyticsEvent::ClientShareScreen);
    QTest::newRow("XMPP, 720, airplay, accepted invitation")
        << 0 << false << 0 << "720" << 3 << "airplay" << int(CWAnalyticsEvent::ClientAcceptInvitationToPresent);
    QTest::newRow("drellan is miracast") << 1 << true << 1 << "1080" << 6 << "miracast"
                                         << int(CWAnalyticsEvent::ClientShareScreen);
    QTest::newRow("google cast") << 1 << true << 1 << "1080" << 7 << "googlecast"
                                 << int(CWAnalyticsEvent::ClientShareScreen);
}

void AnalyticsReportingTest::meetingAndStreamContexts()
{
    QFETCH(int, connectionType);
    QFETCH(bool, local);
    QFETCH(int, quality);
    QFETCH(QString, qualityText);
    QFETCH(int, sessionType);
    QFETCH(QString, protocol);
    QFETCH(int, shareEvent);

    m_manager->trackMeeting(QStringLiteral("meeting-1"), true, false, connectionType);
    m_manager->sendEvent(CWAnalyticsEvent::JoinMeeting);
    m_manager->markStream(streamId, true, true, quality, false, true, sessionType);
    m_manager->sendEvent(CWAnalyticsEvent::CWEvent(shareEvent));
    m_manager->untrackMeeting();
    m_manager->untrackMeeting(); // without a meeting: nothing

    const QVector<QJsonObject> events = collected(3);
    QCOMPARE(events.size(), 3);
    QCOMPARE(eventDataOf(events[0])["id"].toString(), QStringLiteral("join-meeting"));
    QCOMPARE(contextNames(events[0]), QStringList{"ctx-meeting"} + globalContexts);
    const QJsonObject meeting = contextData(events[0], "ctx-meeting");
    QCOMPARE(meeting["id"].toString(), QStringLiteral("meeting-1"));
    QCOMPARE(meeting["lobby"].toBool(), true);
    QCOMPARE(meeting["local"].toBool(), local);
    QCOMPARE(meeting["moderator"].toBool(), false);
    QCOMPARE(meeting["kind"].toString(), QStringLiteral("sub"));

    QCOMPARE(eventDataOf(events[1])["id"].toString(), CWAnalyticsEvent::eventName(CWAnalyticsEvent::CWEvent(shareEvent)));
    QCOMPARE(contextNames(events[1]), QStringList({"ctx-meeting", "ctx-stream"}) + globalContexts);
    const QJsonObject stream = contextData(events[1], "ctx-stream");
    QCOMPARE(stream["id"].toString(), streamId);
    QCOMPARE(stream["quality"].toString(), qualityText);
    QCOMPARE(stream["protocol"].toString(), protocol);

    QCOMPARE(eventDataOf(events[2])["id"].toString(), QStringLiteral("client-meeting-duration"));
    QCOMPARE(contextNames(events[2]), QStringList{"ctx-meeting"} + globalContexts);
    QCOMPARE(eventDataOf(events[2])["mins"].toInt(-1), 0);
}

void AnalyticsReportingTest::secondMeetingEndsTheFirst()
{
    m_manager->trackMeeting(QStringLiteral("first"), false, false, 1);
    m_manager->markStream(streamId, true, false, 1, false, false, 0);
    m_manager->trackMeeting(QStringLiteral("second"), false, true, 1);
    m_manager->sendEvent(CWAnalyticsEvent::JoinMeeting);

    const QVector<QJsonObject> events = collected(2);
    QCOMPARE(events.size(), 2);
    QCOMPARE(eventDataOf(events[0])["id"].toString(), QStringLiteral("client-meeting-duration"));
    QCOMPARE(contextNames(events[0]), QStringList{"ctx-meeting"} + globalContexts);
    QCOMPARE(contextData(events[0], "ctx-meeting")["id"].toString(), QStringLiteral("first"));
    QCOMPARE(eventDataOf(events[1])["id"].toString(), QStringLiteral("join-meeting"));
    QCOMPARE(contextData(events[1], "ctx-meeting")["id"].toString(), QStringLiteral("second"));
    QCOMPARE(contextData(events[1], "ctx-meeting")["moderator"].toBool(), true);
}

void AnalyticsReportingTest::drawEventsOncePerMeeting()
{
    m_manager->trackMeeting(QStringLiteral("m"), false, false, 1);
    for (int stroke = 0; stroke < 2; ++stroke) {
        m_manager->sendEvent(CWAnalyticsEvent::ClientDrawStream);
        m_manager->sendEvent(CWAnalyticsEvent::ClientDrawWhiteboard);
    }
    m_manager->untrackMeeting();
    m_manager->trackMeeting(QStringLiteral("m"), false, false, 1);
    m_manager->sendEvent(CWAnalyticsEvent::ClientDrawStream);
    m_manager->sendEvent(CWAnalyticsEvent::ClientDrawStream);

    QVERIFY(!collected(4).isEmpty());
    QThread::msleep(300); // nothing more follows
    QCOMPARE(m_collector->eventIds().mid(m_seen), QStringList({"client-draw-stream", "client-draw-whiteboard",
                                                   "client-meeting-duration", "client-draw-stream"}));
}

void AnalyticsReportingTest::userContextFollowsSignIn()
{
    m_manager->trackUser(QStringLiteral("user-1"));
    m_manager->trackUser(QStringLiteral("user-2")); // replaces the first
    m_manager->trackMeeting(QStringLiteral("m"), false, false, 0);
    m_manager->markStream(streamId, true, false, 1, false, false, 0);
    m_manager->sendEvent(CWAnalyticsEvent::UserSession);
    m_manager->untrackUser();
    m_manager->untrackUser(); // unbalanced: logged only
    m_manager->unmarkStream();
    m_manager->unmarkStream();
    m_manager->sendEvent(CWAnalyticsEvent::TeacherInviteAttendee);

    const QVector<QJsonObject> events = collected(2);
    QCOMPARE(events.size(), 2);
    QCOMPARE(contextNames(events[0]), QStringList({"ctx-user", "ctx-meeting", "ctx-stream"}) + globalContexts);
    QCOMPARE(contextData(events[0], "ctx-user")["id"].toString(), QStringLiteral("user-2"));
    QCOMPARE(contextNames(events[1]), QStringList{"ctx-meeting"} + globalContexts);
}

void AnalyticsReportingTest::failedInitTurnsReportingOff()
{
    // The data folder is a regular file: the event database cannot be opened.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LoopbackCollector collector;
    QVERIFY(collector.start());
    QVERIFY(!CWAnalyticsController::instance()->init(collector.url(), CWAnalyticsAppId::ClientLinux,
                                                     CWAnalyticsTrackerName::KavoraDevel, CWAnalyticsFlavour::Vanilla,
                                                     QStringLiteral("2.35.3")));
    AnalyticsManager *manager = AnalyticsManager::instance();
    QVERIFY(!CWAnalyticsController::instance()->isReporting());
    manager->trackUser(QStringLiteral("u"));
    manager->trackMeeting(QStringLiteral("m"), false, false, 1);
    manager->markStream(streamId, true, false, 1, false, false, 0);
    manager->sendEvent(CWAnalyticsEvent::JoinMeeting);
    manager->homeSettingsPressed();
    manager->untrackMeeting();
    QVERIFY(!collector.waitForRequests(1, 1500));
}

CASTWELL_TEST_GUI_MAIN(AnalyticsReportingTest)
#include "AnalyticsReportingTest.moc"
