/*
 * Drives a set of meeting limitations through lobby defaults and JSON messages and checks which
 * properties change and which signals follow. The main test is table driven: a row gives voice
 * support, the steps that prepare the object, one more step and the expected changes. The
 * preparing steps run first, then a snapshot with fresh spies is taken, then the last step runs
 * and the properties are compared with the snapshot. Properties are found through the meta-object,
 * so one added to the class is covered without a change here. The last test uses the shared
 * instance.
 */
#include "Limitations.h"

#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

#include <map>
#include <memory>

using orvel::client::Limitations;

namespace {

// Not valid JSON, so this marker can't be confused with a message in a row.
const QString lobbyStep = QStringLiteral("lobby");

// Text that fails to parse gives an empty object, so a typo in a row acts like the message "{}"
// instead of raising an error.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// One step of a meeting's life: the lobby set, or a receiver's acceptance
// message given as JSON text.
void apply(Limitations &limitations, const QString &step)
{
    if (step == lobbyStep)
        limitations.applyLobbyDefaults();
    else
        limitations.updateFromMessage(json(step));
}

// Every property with its value and a spy on its change signal.
struct Watch
{
    // Value at the moment of watching, after the preparing steps, not the start value.
    QVariant before;
    // Held by pointer because a QSignalSpy is a QObject and can't be copied or moved into the map.
    std::unique_ptr<QSignalSpy> spy;
};

// Call it after the preparing steps and before the step under test: the spies count from here, so
// earlier signals stay out of the result.
std::map<QString, Watch> watchAll(Limitations &limitations)
{
    std::map<QString, Watch> watches;
    const QMetaObject *meta = limitations.metaObject();
    // Starting at the offset leaves out objectName, which QObject contributes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        watches[QString::fromLatin1(property.name())] =
            Watch{property.read(&limitations), std::make_unique<QSignalSpy>(&limitations, property.notifySignal())};
    }
    return watches;
}

} // namespace

class LimitationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startValues();
    void changesAndTheirSignals_data();
    void changesAndTheirSignals();
    void processWideObject();
};

void LimitationsTest::startValues()
{
    // Voice support is on, to show that support alone permits nothing before a message arrives.
    Limitations limitations(true);
    const QMetaObject *meta = limitations.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The integer start value -1 differs from the 0 that a message without maxUsers gives, so
        // "not told yet" and "told nothing" stay distinct.
        const QVariant expected = property.type() == QVariant::Int ? QVariant(-1) : QVariant(false);
        QCOMPARE(property.read(&limitations), expected);
    }
    // Rows that switch on sound alone expect no property to change, so the property loop can't
    // vouch for these two getters.
    QVERIFY(!limitations.audioAllow());
    QVERIFY(!limitations.cameraAllow());
}

// Each row brings a set to a state (steps), then applies one more step and
// names the properties that change with their new values; every one of them
// signals exactly once, every other property keeps its value and is silent.
void LimitationsTest::changesAndTheirSignals_data()
{
    QTest::addColumn<bool>("voIPSupported");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QVariantMap>("changes");

    // One empty message moves maxUsers from -1 to 0. Rows that start from here needn't list that
    // change when their own message omits maxUsers.
    const QStringList afterEmpty{QStringLiteral("{}")};
    const QString everything = QStringLiteral(
        R"({"activeDisplayAllow":true,"audioAllow":true,"cameraAllow":true,"fileShareAllow":true,)"
        R"("realTimeMediaStatsEnabled":true,"whiteBoardAllow":true,"loginAsTeacherAllow":true,)"
        R"("remoteControlAllow":true,"vidrelAllow":true,"moderatorMode":true,"maxUsers":30})");

    QTest::newRow("missing maxUsers counts as 0") << false << QStringList() << QStringLiteral("{}")
                                                  << QVariantMap{{"maxUsers", 0}};
    // Message key first, property second; they differ for realTimeMediaStatsEnabled, which feeds
    // realTimeStatsAllow. Sound and camera have their own rows because they only show up combined,
    // in voIPAllow.
    const std::pair<const char *, const char *> keys[] = {
        {"activeDisplayAllow", "activeDisplayAllow"},
        {"fileShareAllow", "fileShareAllow"},
        {"realTimeMediaStatsEnabled", "realTimeStatsAllow"},
        {"whiteBoardAllow", "whiteBoardAllow"},
        {"loginAsTeacherAllow", "loginAsTeacherAllow"},
        {"remoteControlAllow", "remoteControlAllow"},
        {"vidrelAllow", "vidrelAllow"},
        {"moderatorMode", "moderatorMode"},
    };
    for (const auto &[key, property] : keys) {
        QTest::addRow("key %s", key) << false << afterEmpty << QStringLiteral(R"({"%1":true})").arg(QLatin1String(key))
                                     << QVariantMap{{QLatin1String(property), true}};
    }
    QTest::newRow("key maxUsers") << false << afterEmpty << QStringLiteral(R"({"maxUsers":12})")
                                  << QVariantMap{{"maxUsers", 12}};
    // The earlier step sets true and 5, so a fall back to false and 0 can be told from a message
    // that was simply ignored.
    QTest::newRow("values of the wrong type count as missing")
        << false << QStringList{QStringLiteral(R"({"moderatorMode":true,"maxUsers":5})")}
        << QStringLiteral(R"({"moderatorMode":"true","maxUsers":"5"})")
        << QVariantMap{{"moderatorMode", false}, {"maxUsers", 0}};
    QTest::newRow("sound and camera without voice support") << false << afterEmpty
                                                            << QStringLiteral(R"({"audioAllow":true,"cameraAllow":true})")
                                                            << QVariantMap();
    QTest::newRow("sound and camera with voice support") << true << afterEmpty
                                                         << QStringLiteral(R"({"audioAllow":true,"cameraAllow":true})")
                                                         << QVariantMap{{"voIPAllow", true}};
    QTest::newRow("sound alone is no voice call") << true << afterEmpty << QStringLiteral(R"({"audioAllow":true})")
                                                  << QVariantMap();
    // A message replaces the whole set: leaving out cameraAllow withdraws it.
    QTest::newRow("camera withdrawn ends the voice call")
        << true << QStringList{QStringLiteral(R"({"audioAllow":true,"cameraAllow":true})")}
        << QStringLiteral(R"({"audioAllow":true})") << QVariantMap{{"voIPAllow", false}};
    // Both flags change in one message but are never true together. Recomputing voIPAllow after
    // the first flag alone could make it flicker to true and back, and the spy would count two
    // signals where none is expected.
    QTest::newRow("sound and camera trading places is no voice call")
        << true << QStringList{QStringLiteral(R"({"cameraAllow":true})")}
        << QStringLiteral(R"({"audioAllow":true})") << QVariantMap();
    QTest::newRow("the same message again is silent") << true << QStringList{everything} << everything << QVariantMap();
    QTest::newRow("only the moderator mode flips")
        << false << QStringList{QStringLiteral(R"({"moderatorMode":false,"vidrelAllow":true,"maxUsers":4})")}
        << QStringLiteral(R"({"moderatorMode":true,"vidrelAllow":true,"maxUsers":4})")
        << QVariantMap{{"moderatorMode", true}};
    // The message repeats the two permissions the lobby had granted, so they stay silent. It lacks
    // moderatorMode, which drops to false, and lobbyMode ends although no key mentions it.
    QTest::newRow("leaving the lobby")
        << false << QStringList{afterEmpty.first(), lobbyStep}
        << QStringLiteral(R"({"realTimeMediaStatsEnabled":true,"vidrelAllow":true})")
        << QVariantMap{{"moderatorMode", false}, {"lobbyMode", false}};
    QTest::newRow("lobby from the start") << false << QStringList() << lobbyStep
                                          << QVariantMap{{"realTimeStatsAllow", true},
                                                         {"vidrelAllow", true},
                                                         {"moderatorMode", true},
                                                         {"lobbyMode", true}};
    // Statistics, vidrel and moderator mode were already true, so they are silent, and maxUsers
    // keeps its 30.
    QTest::newRow("lobby after everything was allowed")
        << true << QStringList{everything} << lobbyStep
        << QVariantMap{{"activeDisplayAllow", false}, {"voIPAllow", false},          {"fileShareAllow", false},
                       {"whiteBoardAllow", false},    {"loginAsTeacherAllow", false}, {"lobbyMode", true}};
    QTest::newRow("lobby twice") << true << QStringList{lobbyStep} << lobbyStep << QVariantMap();
}

void LimitationsTest::changesAndTheirSignals()
{
    QFETCH(bool, voIPSupported);
    QFETCH(QStringList, steps);
    QFETCH(QString, step);
    QFETCH(QVariantMap, changes);

    Limitations limitations(voIPSupported);
    for (const QString &earlier : qAsConst(steps))
        apply(limitations, earlier);
    const std::map<QString, Watch> watches = watchAll(limitations);
    // The loop below walks the watched properties, so a misspelt name in a row would never be
    // looked up there; it is caught here.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        QVERIFY2(watches.count(it.key()) == 1, qPrintable(it.key()));

    apply(limitations, step);

    for (const auto &[name, watch] : watches) {
        const QVariant now = limitations.property(name.toLatin1().constData());
        const bool changed = changes.contains(name);
        QCOMPARE(now, changed ? changes.value(name) : watch.before);
        // Guards the row itself: a listed change must differ from the value before the step.
        QVERIFY2(!changed || now != watch.before, qPrintable(name));
        QVERIFY2(watch.spy->count() == (changed ? 1 : 0), qPrintable(name));
    }
}

void LimitationsTest::processWideObject()
{
    Limitations *limitations = Limitations::instance();
    QCOMPARE(limitations, Limitations::instance());
    QVERIFY(!limitations->parent());

    // This build carries no voice or video between participants.
    limitations->updateFromMessage(json(QStringLiteral(R"({"audioAllow":true,"cameraAllow":true})")));
    QVERIFY(!limitations->voIPAllow());
    QVERIFY(!limitations->audioAllow());

    // Setting true twice must signal once. setProperty returns false for a name that isn't a
    // declared property, so the checks also prove that lobbyMode is declared and writable.
    QSignalSpy lobbyChanged(limitations, &Limitations::lobbyModeChanged);
    QVERIFY(limitations->setProperty("lobbyMode", true));
    QVERIFY(limitations->setProperty("lobbyMode", true));
    QCOMPARE(lobbyChanged.count(), 1);
    QVERIFY(limitations->lobbyMode());
}

CASTWELL_TEST_MAIN(LimitationsTest)
#include "LimitationsTest.moc"
