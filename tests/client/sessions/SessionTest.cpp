/*
 * Drives Session objects built from JSON participant nodes and checks what they read, which status
 * changes they accept, which signals they emit and what they write back to the node. Four of the
 * five tests are table driven: a data slot fills rows, and the matching slot builds a new session
 * for each row, so no state passes between rows. The node given to the constructor sets the
 * starting state, and toJson() shows how later changes are mirrored. Refusals and failed lookups
 * are recognised by their log lines, which a LogCapture collects around the call under test.
 */
#include "Session.h"

#include "LogCapture.h"
#include "TestMain.h"

#include "vidrel/QTVideoSource.h"
#include "vidrel/VideoDataFrame.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <memory>

using CastwellTest::LogCapture;
using orvel::Session;

using SessionChange = std::function<void(Session &)>;
// Needed for QTest::addColumn and QFETCH to carry a std::function in a table column. The macro has
// to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(SessionChange)

namespace {

// Text that does not parse, or whose top level is not an object, yields an empty object without an
// error. A typo in a row therefore behaves like an empty node.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// What an empty node reads as; rows of the node table override entries.
QVariantMap emptyNodeReading()
{
    // Enumerations are held as int because readField() returns them that way. screenEnabled and
    // inputEnabled start as true since the node stores the opposite, mutedScreen and mutedMic, and
    // an absent mute flag means not muted. No row overrides rotation, camEnabled or outputEnabled,
    // so those must keep these values whatever the node holds.
    return {
        {"uid", QStringLiteral("No UID")},
        {"name", QStringLiteral("No name found")},
        {"type", int(Session::SessionTypeUnkown)},
        {"os", int(Session::SessionOSUnknown)},
        {"status", int(Session::SessionDisconnected)},
        {"size", QSize(0, 0)},
        {"rotation", 0},
        {"localConnection", false},
        {"webSocket", false},
        {"screenEnabled", true},
        {"inputEnabled", true},
        {"camEnabled", false},
        {"outputEnabled", false},
        {"splitView", false},
        {"touchbackControl", false},
        {"isAD", false},
        {"viewAD", false},
        {"teacherStatus", int(Session::TeacherStatusNone)},
        {"screenLabel", QStringLiteral("screen")},
        {"cameraLabel", QStringLiteral("camera")},
        {"audioLabel", QStringLiteral("audio")},
        {"kavoraVersion", QStringLiteral("No version found")},
    };
}

// Gives the fields of the expected map one way of being read, whether they are properties or plain
// accessors. A name that is neither comes back as an invalid QVariant, so a misspelt key fails the
// comparison instead of being skipped.
QVariant readField(const Session &session, const QString &field)
{
    // The labels and the version are plain accessors, not QML properties.
    if (field == QLatin1String("screenLabel"))
        return session.screenLabel();
    if (field == QLatin1String("cameraLabel"))
        return session.cameraLabel();
    if (field == QLatin1String("audioLabel"))
        return session.audioLabel();
    if (field == QLatin1String("kavoraVersion"))
        return session.kavoraVersion();
    // Strings must be kept out of the conversion below: QVariant reports a QString as convertible
    // to int, so "No UID" would become 0 and unequal texts would compare equal. Booleans and sizes
    // likewise keep their own type to match the expected map.
    const QVariant value = session.property(field.toLatin1().constData());
    // Enumerations compare as the integers they are on the wire.
    if (value.userType() != QMetaType::QString && value.canConvert<int>() && value.userType() != QMetaType::Bool
        && value.userType() != QMetaType::QSize)
        return value.toInt();
    return value;
}

// A session whose video sources the test can fill, as a call would.
class SessionWithSources : public Session
{
public:
    using Session::Session;
    // Only stores the pointer. The tests make the session the source's QObject parent, and it is
    // that parent, not this entry, that deletes the source.
    void addSource(const QString &kind, QObject *source) { m_sources.insert(kind, source); }
};

} // namespace

// Qt Test runs each slot named with the suffix _data first and then calls the slot without the
// suffix once per row. Because the Q_OBJECT class is declared in a .cpp, the generated .moc has to
// be included at the end.
class SessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsParticipantNode_data();
    void readsParticipantNode();
    void statusFollowsTransitionTable_data();
    void statusFollowsTransitionTable();
    void settersMirrorIntoNodeAndSignalOnce_data();
    void settersMirrorIntoNodeAndSignalOnce();
    void closeGoesThroughDisconnectingAndReleasesSources();
    void getSourceFindsOnlyKnownKinds_data();
    void getSourceFindsOnlyKnownKinds();
};

// The expected column lists only what differs from emptyNodeReading(), so an empty map means that
// the node must read exactly like an empty one.
void SessionTest::readsParticipantNode_data()
{
    QTest::addColumn<QJsonObject>("node");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("empty node") << QJsonObject() << QVariantMap();
    // Gives each key a value unlike its default, so a key that is not read shows up. Two flags are
    // inverted: mutedScreen true gives screenEnabled false, and mutedMic true gives inputEnabled
    // false. width and height are joined into one size, 1920x1080.
    QTest::newRow("full desktop node")
        << json(R"({"uid": "c1", "name": "Room 4 laptop", "deviceType": "desktop", "deviceOS": "linux",
                    "localConnection": true, "webSocket": true, "width": 1920, "height": 1080,
                    "mutedScreen": true, "presentation": true, "mutedMic": true, "touchback-control": true,
                    "activeDisplay": true, "viewingActiveDisplay": true, "teacher": 3, "connection-status": 2,
                    "kavoraVersion": "4.1.0", "audioLabel": "a-7", "screenLabel": "s-7", "cameraLabel": "c-7"})")
        << QVariantMap{{"uid", "c1"},
                       {"name", "Room 4 laptop"},
                       {"type", int(Session::SessionTypeDesktop)},
                       {"os", int(Session::SessionOSLinux)},
                       {"localConnection", true},
                       {"webSocket", true},
                       {"size", QSize(1920, 1080)},
                       {"screenEnabled", false},
                       {"splitView", true},
                       {"inputEnabled", false},
                       {"touchbackControl", true},
                       {"isAD", true},
                       {"viewAD", true},
                       {"teacherStatus", int(Session::TeacherStatusActive)},
                       {"status", int(Session::SessionConnected)},
                       {"kavoraVersion", "4.1.0"},
                       {"audioLabel", "a-7"},
                       {"screenLabel", "s-7"},
                       {"cameraLabel", "c-7"}};
    // Mistyped values fall back to the defaults, they are not converted.
    QTest::newRow("wrong types")
        << json(R"({"uid": 42, "name": false, "deviceType": 1, "deviceOS": 2, "width": "800",
                    "mutedScreen": "true", "mutedMic": 1, "activeDisplay": "yes", "teacher": "3",
                    "connection-status": "2", "kavoraVersion": 4, "screenLabel": null})")
        << QVariantMap();
    // Kinds are matched with their exact case: "Desktop" stays SessionTypeUnkown, while "desktop"
    // in the full node is recognised.
    QTest::newRow("capitalised Desktop") << json(R"({"deviceType": "Desktop"})") << QVariantMap();
    QTest::newRow("lobby is not a participant kind") << json(R"({"deviceType": "lobby"})") << QVariantMap();
    QTest::newRow("webapp on windows") << json(R"({"deviceType": "webapp", "deviceOS": "windows"})")
                                       << QVariantMap{{"type", int(Session::SessionTypeWebApp)},
                                                      {"os", int(Session::SessionOSWindows)}};
    QTest::newRow("mobile on ios") << json(R"({"deviceType": "mobile", "deviceOS": "ios"})")
                                   << QVariantMap{{"type", int(Session::SessionTypeMobile)},
                                                  {"os", int(Session::SessionOSiOS)}};
    QTest::newRow("airplay on osx") << json(R"({"deviceType": "airplay", "deviceOS": "osx"})")
                                    << QVariantMap{{"type", int(Session::SessionTypeAirplay)},
                                                   {"os", int(Session::SessionOSosX)}};
    QTest::newRow("googleCast on android") << json(R"({"deviceType": "googleCast", "deviceOS": "android"})")
                                           << QVariantMap{{"type", int(Session::SessionTypeGoogleCast)},
                                                          {"os", int(Session::SessionOSAndroid)}};
    // The system name is case sensitive as well. "Linux" is not "linux", so os is left out of the
    // expected values and has to read as SessionOSUnknown.
    QTest::newRow("whiteboard") << json(R"({"deviceType": "whiteboard", "deviceOS": "Linux"})")
                                << QVariantMap{{"type", int(Session::SessionTypeWhiteboard)}};
    QTest::newRow("drellan") << json(R"({"deviceType": "drellan"})")
                             << QVariantMap{{"type", int(Session::SessionTypeDrellan)}};
    // -1 is a real status and must not be mistaken for a missing one: it reads as Idle, whereas a
    // node without the key reads as Disconnected.
    QTest::newRow("idle status") << json(R"({"connection-status": -1})")
                                 << QVariantMap{{"status", int(Session::SessionIdle)}};
    // A value outside the enumeration would freeze the session; read as absent.
    QTest::newRow("status from the wire out of range") << json(R"({"connection-status": 9})") << QVariantMap();
}

void SessionTest::readsParticipantNode()
{
    QFETCH(QJsonObject, node);
    QFETCH(QVariantMap, expected);

    // The row's values are laid over the defaults and the whole set is compared, so a key that
    // wrongly affects some other field fails too.
    QVariantMap reading = emptyNodeReading();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        reading.insert(it.key(), it.value());

    const Session session(node);
    for (auto it = reading.cbegin(); it != reading.cend(); ++it)
        QVERIFY2(readField(session, it.key()) == it.value(), qPrintable(it.key()));
    // The static lookup has to agree with the constructor, including for kinds that neither
    // recognises.
    QCOMPARE(Session::typeFromJson(node), session.type());
    // The node is kept as given.
    QCOMPARE(session.toJson(), node);
    // The node's own uid must not leak into these two, even in the row where uid is "c1".
    QVERIFY(session.localUid().isEmpty());
    QVERIFY(session.remoteUid().isEmpty());
}

void SessionTest::statusFollowsTransitionTable_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("applied");

    // Allowed targets per status, -1 (Idle) to 6 (Closed).
    const QMap<int, QList<int>> allowed{
        {-1, {1, 2, 3, 4}},
        {0, {-1}},
        {1, {2, 3, 5, 6}},
        {2, {3, 5, 6}},
        {3, {0, -1}},
        {4, {-1, 1, 2, 3, 5}},
        {5, {3, 0}},
        {6, {3, 0}},
    };
    // Gives 72 rows: eight starting statuses with nine targets each, of which the table allows 23.
    // Idle to 4 is applied, for example, while 0 to 4 must be refused.
    for (auto it = allowed.cbegin(); it != allowed.cend(); ++it) {
        const int from = it.key();
        // -2 and 9 lie outside the enumeration: refused from every status.
        for (int to : {-2, -1, 0, 1, 2, 3, 4, 5, 6, 9}) {
            // Asking for the current status is neither a change nor a refusal, so it would fit
            // neither value of the applied column. The last step of statusFollowsTransitionTable()
            // covers it.
            if (to == from)
                continue;
            // The target is printed as a number because -2 and 9 have no enumerator to name.
            QTest::addRow("%s -> %d", qPrintable(Session::stateName(Session::SessionStatus(from))), to)
                << from << to << it.value().contains(to);
        }
    }
}

void SessionTest::statusFollowsTransitionTable()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, applied);

    // The starting status comes in through the node, so each one can be set up directly without a
    // chain of permitted transitions. The comparison that follows makes sure the constructor took
    // it, since otherwise the row would test a different start.
    Session session(QJsonObject{{QStringLiteral("connection-status"), from}});
    QCOMPARE(int(session.status()), from);
    QSignalSpy changed(&session, &Session::statusChanged);

    // Created after the session, so that only what setStatus() logs is counted.
    LogCapture log;
    session.setStatus(Session::SessionStatus(to));

    // Status, node and signal have to agree: an applied change appears in all three, and a refused
    // one leaves the first two at the old value and emits nothing. A refusal must also log exactly
    // one line.
    QCOMPARE(int(session.status()), applied ? to : from);
    QCOMPARE(session.toJson().value(QStringLiteral("connection-status")).toInt(), applied ? to : from);
    QCOMPARE(changed.count(), applied ? 1 : 0);
    QCOMPARE(log.linesContaining(QStringLiteral("is not allow")).size(), applied ? 0 : 1);
    if (!applied) {
        const QString line = log.linesContaining(QStringLiteral("is not allow")).constFirst();
        QVERIFY(line.contains(QStringLiteral("Changing from")));
        QVERIFY(line.contains(Session::stateName(Session::SessionStatus(from))));
    }

    // The same request again changes nothing and says nothing.
    session.setStatus(session.status());
    QCOMPARE(changed.count(), applied ? 1 : 0);
}

// Each row pairs one call with the single signal it must emit and the node keys it must write;
// "{}" means that the node stays untouched. The value has to differ from what the starting node
// reads as, or the setter would have nothing to signal. That is why the screen is switched off but
// the output is switched on.
void SessionTest::settersMirrorIntoNodeAndSignalOnce_data()
{
    QTest::addColumn<SessionChange>("change");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QJsonObject>("nodeChange");

    // SIGNAL() yields the signature with a leading "2", for example "2nameChanged()", which is the
    // form the test uses as the key for its spies.
    const auto row = [](const char *name, SessionChange change, const char *signal, const char *nodeChange) {
        QTest::newRow(name) << change << QByteArray(signal) << json(nodeChange);
    };
    row("name", [](Session &s) { s.setName(QStringLiteral("Board")); }, SIGNAL(nameChanged()), "{}");
    row("selected", [](Session &s) { s.setSelected(true); }, SIGNAL(selectedChanged()), "{}");
    row("size", [](Session &s) { s.setSize(QSize(1280, 720)); }, SIGNAL(sizeChanged()),
        R"({"width": 1280, "height": 720})");
    row("split view", [](Session &s) { s.setSplitView(true); }, SIGNAL(splitViewChanged()),
        R"({"presentation": true})");
    row("split view audio", [](Session &s) { s.setSplitViewShareAudio(true); }, SIGNAL(splitViewShareAudioChanged()),
        "{}");
    row("screen off", [](Session &s) { s.setScreenEnabled(false); }, SIGNAL(screenEnabledChanged()),
        R"({"mutedScreen": true})");
    row("output on", [](Session &s) { s.setOutputEnabled(true); }, SIGNAL(outputEnabledChanged()), "{}");
    row("output volume", [](Session &s) { s.setOutputVolume(0.25f); }, SIGNAL(outputVolumeChanged()), "{}");
    row("camera on", [](Session &s) { s.setCamEnabled(true); }, SIGNAL(camEnabledChanged()), "{}");
    row("microphone off", [](Session &s) { s.setInputEnabled(false); }, SIGNAL(inputEnabledChanged()),
        R"({"mutedMic": true})");
    row("presenter", [](Session &s) { s.setIsAD(true); }, SIGNAL(isADChanged()), R"({"activeDisplay": true})");
    // Has to end in the same signal and the same node key as setIsAD(true) in the row above.
    row("making presenter", [](Session &s) { s.makingPresenter(); }, SIGNAL(isADChanged()),
        R"({"activeDisplay": true})");
    row("views presenter", [](Session &s) { s.setViewAD(true); }, SIGNAL(viewADChanged()),
        R"({"viewingActiveDisplay": true})");
    row("touch-back", [](Session &s) { s.setTouchbackControl(true); }, SIGNAL(touchbackControlChanged()),
        R"({"touchback-control": true})");
    row("teacher", [](Session &s) { s.setTeacherStatus(Session::TeacherStatusWaitingConfirmation); },
        SIGNAL(teacherStatusChanged()), R"({"teacher": 1})");
    // Works only from Idle, because in the transition table 4 can be reached from -1 alone. The
    // test's starting node sets that status for this reason.
    row("init", [](Session &s) { s.init(); }, SIGNAL(statusChanged()), R"({"connection-status": 4})");
}

void SessionTest::settersMirrorIntoNodeAndSignalOnce()
{
    QFETCH(SessionChange, change);
    QFETCH(QByteArray, signal);
    QFETCH(QJsonObject, nodeChange);

    const QJsonObject node{{QStringLiteral("uid"), QStringLiteral("c1")},
                           {QStringLiteral("deviceType"), QStringLiteral("desktop")},
                           {QStringLiteral("connection-status"), int(Session::SessionIdle)}};
    Session session(node);
    // Every change signal of the session, so that a setter that also (or
    // only) emits another one shows.
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject &meta = Session::staticMetaObject;
    // Starting at methodOffset() leaves out the signals inherited from QObject. Signals with
    // parameters are not watched, so a row can only name one without parameters.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
            spies.emplace(QByteArray("2") + method.methodSignature(),
                          std::make_unique<QSignalSpy>(&session, (QByteArray("2") + method.methodSignature()).constData()));
    }
    // Leaves out silent signals, so one comparison with a single-entry map proves both that the
    // expected signal came once and that no other watched signal came with it.
    const auto emissions = [&spies] {
        QMap<QByteArray, int> counts;
        for (const auto &[name, spy] : spies) {
            if (spy->count() > 0)
                counts.insert(name, spy->count());
        }
        return counts;
    };
    const QMap<QByteArray, int> once{{signal, 1}};

    change(session);
    QCOMPARE(emissions(), once);
    // insert() replaces as well as adds: the init row turns connection-status from -1 into 4,
    // while the size row adds two new keys.
    QJsonObject expectedNode = node;
    for (auto it = nodeChange.constBegin(); it != nodeChange.constEnd(); ++it)
        expectedNode.insert(it.key(), it.value());
    QCOMPARE(session.toJson(), expectedNode);

    // An unchanged value does nothing.
    change(session);
    // The spies keep counting from the first call, so a count still at 1 means that the second
    // call emitted nothing.
    QCOMPARE(emissions(), once);
    QCOMPARE(session.toJson(), expectedNode);
}

// Checks that close() passes through both statuses before it returns, as no event loop runs here,
// and that it drops the frame while leaving the source registered.
void SessionTest::closeGoesThroughDisconnectingAndReleasesSources()
{
    SessionWithSources session(QJsonObject{{QStringLiteral("connection-status"), int(Session::SessionConnected)}});
    auto *screen = new vidrel::QTVideoSource(&session);
    // A frame has to be present beforehand, otherwise the later check that it is gone would pass
    // without close() doing anything.
    screen->setFrame(std::make_shared<vidrel::VideoDataFrame>(nullptr, 0, 2, 2, vidrel::ColorFormat::I420, 0));
    session.addSource(QStringLiteral("screen"), screen);

    QList<int> statuses;
    // The status is read inside the handler, at the moment of each emission, so the list records
    // the intermediate step and not just the final status.
    connect(&session, &Session::statusChanged, this, [&] { statuses.append(session.status()); });
    session.close();

    QCOMPARE(statuses, (QList<int>{Session::SessionDisconnecting, Session::SessionDisconnected}));
    QVERIFY(!screen->frame());
    // The entry stays: the source is still the session's child.
    QCOMPARE(session.getSource(QStringLiteral("screen")), screen);
}

void SessionTest::getSourceFindsOnlyKnownKinds_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("warning");

    // An empty source list and a list without the wanted kind log different warnings, so the rows
    // tell the two cases apart. An empty warning column means that nothing may be logged.
    QTest::newRow("no sources") << false << "screen" << false << "No Sources in session.";
    QTest::newRow("unknown kind") << true << "camera" << false << "No find the source";
    QTest::newRow("empty label") << true << "" << false << "No find the source";
    QTest::newRow("known kind") << true << "screen" << true << "";
}

void SessionTest::getSourceFindsOnlyKnownKinds()
{
    QFETCH(bool, withSource);
    QFETCH(QString, label);
    QFETCH(bool, found);
    QFETCH(QString, warning);

    SessionWithSources session{QJsonObject()};
    // Created in every row, also when it is not added. In the "no sources" row it is a child of
    // the session yet must not be found, so being a child alone does not make a source available.
    auto *screen = new vidrel::QTVideoSource(&session);
    if (withSource)
        session.addSource(QStringLiteral("screen"), screen);

    LogCapture log;
    QObject *source = session.getSource(label);
    QCOMPARE(source, found ? screen : nullptr);
    if (!warning.isEmpty())
        QCOMPARE(log.linesContaining(warning).size(), 1);
    else
        QVERIFY(log.lines().isEmpty());
}

CASTWELL_TEST_MAIN(SessionTest)
#include "SessionTest.moc"
