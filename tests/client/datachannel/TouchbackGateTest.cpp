/*
 * Runs the touch-back gate through all sixteen settings of its four conditions. The data method
 * works out the expected verdict and log reason for each setting with its own chain of checks, and
 * the test method compares them with what verdict() and admits() give for the same Conditions. The
 * chain's order is part of what is tested, because it decides which reason wins when several
 * conditions fail.
 */
#include "TouchbackGate.h"

#include "TestMain.h"

using orvel::TouchbackGate;

class TouchbackGateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheReceiverDrivesTheSharedPrimaryScreen_data();
    void onlyTheReceiverDrivesTheSharedPrimaryScreen();
};

void TouchbackGateTest::onlyTheReceiverDrivesTheSharedPrimaryScreen_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("receiverCall");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("reason");

    // Every combination: only all four true injects, and the first condition
    // that fails names the reason.
    for (int bits = 0; bits < 16; ++bits) {
        // Each bit of the counter is one condition. For example, bits = 13 (1101) gives enabled,
        // receiverCall and primary true but sharing false, so the row expects NotSharingScreen
        // even though the primary check would pass.
        const bool enabled = bits & 8;
        const bool receiverCall = bits & 4;
        const bool sharing = bits & 2;
        const bool primary = bits & 1;
        TouchbackGate::Verdict verdict = TouchbackGate::Inject;
        QString reason;
        if (!enabled) {
            verdict = TouchbackGate::TouchbackDisabled;
            reason = QStringLiteral("touch-back is disabled");
        } else if (!receiverCall) {
            verdict = TouchbackGate::NotReceiverCall;
            reason = QStringLiteral("it did not come on the call to the receiver");
        } else if (!sharing) {
            verdict = TouchbackGate::NotSharingScreen;
            reason = QStringLiteral("the screen is not being shared");
        } else if (!primary) {
            verdict = TouchbackGate::NotPrimaryScreen;
            reason = QStringLiteral("the shared source is not the primary screen");
        }
        QTest::addRow("setting %s, %s call, %s, %s", enabled ? "on" : "off",
                      receiverCall ? "receiver" : "participant", sharing ? "presenting" : "not presenting",
                      primary ? "primary screen" : "other source")
            << enabled << receiverCall << sharing << primary << int(verdict) << reason;
    }
}

void TouchbackGateTest::onlyTheReceiverDrivesTheSharedPrimaryScreen()
{
    QFETCH(bool, enabled);
    QFETCH(bool, receiverCall);
    QFETCH(bool, sharing);
    QFETCH(bool, primary);
    QFETCH(int, verdict);
    QFETCH(QString, reason);

    const TouchbackGate::Conditions conditions{enabled, receiverCall, sharing, primary};
    QCOMPARE(int(TouchbackGate::verdict(conditions)), verdict);
    // The expectation has to be registered before admits() logs, and Qt Test fails the row if the
    // message does not come. The Inject row has an empty reason and so expects no message. The
    // closing $ rejects any text after the reason.
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Input record dropped: ") + reason + '$'));
    QCOMPARE(TouchbackGate::admits(conditions), verdict == TouchbackGate::Inject);
}

CASTWELL_TEST_MAIN(TouchbackGateTest)
#include "TouchbackGateTest.moc"
