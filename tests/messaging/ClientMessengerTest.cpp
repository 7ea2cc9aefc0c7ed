/*
 * Checks that ClientMessenger hands out one parentless object for the whole process, and that
 * setUid on it only writes a log line and leaves send() failing. Both tests work on that same
 * object, so state set in one would carry over to the other.
 */
#include "ClientMessenger.h"

#include "LogCapture.h"
#include "TestMain.h"

using CastwellTest::LogCapture;
using orvel::ClientMessenger;

class ClientMessengerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instanceIsOneProcessWideMessenger();
    void setUidOnlyLogsThatItIsUnimplemented();
};

void ClientMessengerTest::instanceIsOneProcessWideMessenger()
{
    ClientMessenger *messenger = ClientMessenger::instance();
    QVERIFY(messenger);
    QCOMPARE(ClientMessenger::instance(), messenger);
    QVERIFY(!messenger->parent());
}

void ClientMessengerTest::setUidOnlyLogsThatItIsUnimplemented()
{
    ClientMessenger *messenger = ClientMessenger::instance();
    LogCapture log;
    messenger->setUid(QStringLiteral("7f1c2a90-client"));
    messenger->setUid(QStringLiteral("7f1c2a90-client"));
    // The same uid twice must give two lines: a repeated value is not skipped.
    QCOMPARE(log.linesContaining(QStringLiteral("Unimplemented code.")).size(), 2);
    // Nothing to send to: the uid opened no path.
    QVERIFY(!messenger->send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("ping")}}));
}

CASTWELL_TEST_MAIN(ClientMessengerTest)
#include "ClientMessengerTest.moc"
