// Refused and malformed messages cannot grow the log without bound: of a
// flood of one kind only the first is logged in full in a meeting, the rest
// counted and reported in one line when the next meeting starts; kinds are
// bounded too, since a kind carries outside text (the subject).
#include "FakeMessenger.h"
#include "LogCapture.h"
#include "MeetingSignaling.h"
#include "RefusalLog.h"
#include "TestMain.h"

#include <QJsonObject>
#include <QTest>

using CastwellTest::FakeMessenger;
using orvel::RefusalLog;
using orvel::client::MeetingSignaling;

namespace {

const QString kReceiver = QStringLiteral("admin-receiver");

// "set-connection-status" is the receiver's alone.
QJsonObject statusFromStranger(const QString &subject = QStringLiteral("set-connection-status"))
{
    return {{QStringLiteral("subject"), subject},
            {QStringLiteral("from"), QStringLiteral("stranger")},
            {QStringLiteral("source"), QStringLiteral("stranger")},
            {QStringLiteral("target"), QStringLiteral("someone")},
            {QStringLiteral("connection-status"), 0}};
}

} // namespace

class RefusedMessagesLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { RefusalLog::startMeeting(); }
    void floodOfOneKindIsLoggedOncePerMeeting_data();
    void floodOfOneKindIsLoggedOncePerMeeting();
    void kindsAreBounded();
};

void RefusedMessagesLogTest::floodOfOneKindIsLoggedOncePerMeeting_data()
{
    QTest::addColumn<int>("messages");
    QTest::newRow("one") << 1;
    QTest::newRow("a flood") << 5000;
}

void RefusedMessagesLogTest::floodOfOneKindIsLoggedOncePerMeeting()
{
    QFETCH(int, messages);
    FakeMessenger messenger;
    MeetingSignaling signaling(&messenger);
    signaling.setSenderChecks([](const QString &address) { return address == kReceiver; },
                              [](const QString &) { return false; });
    const QString kind = QStringLiteral("refused sender of set-connection-status");
    // Captures do not nest: one for each meeting.
    for (int meeting = 0; meeting < 2; ++meeting) {
        CastwellTest::LogCapture log;
        for (int i = 0; i < messages; ++i)
            messenger.deliver(statusFromStranger());
        const QStringList dropped = log.linesContaining(QStringLiteral("Dropped set-connection-status"));
        QCOMPARE(dropped.size(), 1);
        QVERIFY2(dropped.first().contains(QStringLiteral("from \"stranger\"")), qPrintable(dropped.first()));
        QCOMPARE(RefusalLog::heldBack(kind), messages - 1);

        RefusalLog::startMeeting();
        const QStringList summary = log.linesContaining(QStringLiteral("[Refused input]"));
        QCOMPARE(summary.size(), messages > 1 ? 1 : 0);
        if (messages > 1)
            QVERIFY(summary.first().contains(QString::number(messages - 1) + QStringLiteral(" more of ") + kind));
        QCOMPARE(RefusalLog::heldBack(kind), 0);
    }
}

// Every message a new subject: past the bound they share one count.
void RefusedMessagesLogTest::kindsAreBounded()
{
    int logged = 0;
    for (int i = 0; i < 10 * RefusalLog::kMaxKinds; ++i) {
        if (RefusalLog::firstOfKind(QStringLiteral("subject %1").arg(i)))
            ++logged;
    }
    // Each kind up to the bound, and the first of the shared count.
    QCOMPARE(logged, RefusalLog::kMaxKinds + 1);
    QCOMPARE(RefusalLog::heldBack(RefusalLog::otherKinds()), 9 * RefusalLog::kMaxKinds - 1);
}

CASTWELL_TEST_MAIN(RefusedMessagesLogTest)

#include "RefusedMessagesLogTest.moc"
