/*
 * Pits one lock object against another in the same process: a key has one holder at a time, and a
 * refused object can take the key once the holder is destroyed. A holder that has acquired its key
 * can listen on a local socket, and a later object asks it there to raise. The raise test is
 * driven by a table and puts the asking side on a second thread, since the holder answers from the
 * test thread's event loop.
 */
#include "SingleInstanceLock.h"

#include "TestMain.h"

#include <QLocalSocket>

#include <atomic>
#include <memory>
#include <thread>

using orvel::SingleInstanceLock;

class SingleInstanceLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondHolderIsRefusedUntilFirstReleases();
    void distinctKeysDoNotInterfere();
    void lockFileLivesInRuntimeFolder();
    void laterStartAsksHolderToRaise_data();
    void laterStartAsksHolderToRaise();
    void withoutHolderNobodyIsAsked();
};

void SingleInstanceLockTest::secondHolderIsRefusedUntilFirstReleases()
{
    auto first = std::make_unique<SingleInstanceLock>(QStringLiteral("LockTest"));
    SingleInstanceLock second(QStringLiteral("LockTest"));

    QVERIFY(first->tryAcquire());
    QVERIFY(first->tryAcquire()); // holding it already counts as success
    QVERIFY(!second.tryAcquire());
    QVERIFY(!second.isHeld());

    // Destroying the holder gives the key up, and the object refused a moment ago can then acquire
    // it without being built anew.
    first.reset();
    QVERIFY(second.tryAcquire());
    QVERIFY(second.isHeld());
}

void SingleInstanceLockTest::distinctKeysDoNotInterfere()
{
    SingleInstanceLock one(QStringLiteral("LockOne"));
    SingleInstanceLock two(QStringLiteral("LockTwo"));
    QVERIFY(one.tryAcquire());
    QVERIFY(two.tryAcquire());
}

void SingleInstanceLockTest::lockFileLivesInRuntimeFolder()
{
    SingleInstanceLock lock(QStringLiteral("LockPath"));
    QVERIFY(lock.tryAcquire());
    const QString expected = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/LockPath.lock");
    QCOMPARE(lock.lockFilePath(), expected);
    QVERIFY(QFileInfo::exists(expected));
    // The mask keeps just the read and write bits for other users, so the owner and group bits are
    // free to vary.
    QCOMPARE(QFileInfo(expected).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void SingleInstanceLockTest::laterStartAsksHolderToRaise_data()
{
    QTest::addColumn<QByteArray>("request"); // empty: the refused start's own request
    QTest::addColumn<int>("expectedRaises");
    QTest::newRow("a later start") << QByteArray() << 1;
    QTest::newRow("anything else") << QByteArray("quit\n") << 0;
}

// The holder's event loop must run while the later start waits for it, as
// between two processes: the later start asks from a thread of its own.
void SingleInstanceLockTest::laterStartAsksHolderToRaise()
{
    QFETCH(QByteArray, request);
    QFETCH(int, expectedRaises);
    SingleInstanceLock holder(QStringLiteral("RaiseTest"));
    QVERIFY(holder.tryAcquire());
    int raises = 0;
    QVERIFY(holder.listenForLaterStarts([&raises] { ++raises; }));
    QCOMPARE(QFileInfo(holder.socketPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    std::atomic<bool> done{false};
    std::atomic<bool> answered{false};
    const QString path = holder.socketPath();
    std::thread later([&] {
        if (request.isEmpty()) {
            SingleInstanceLock refused(QStringLiteral("RaiseTest"));
            answered = !refused.tryAcquire() && refused.askHolderToRaise(10000);
        } else {
            QLocalSocket socket;
            socket.connectToServer(path);
            // The holder may hang up before this thread starts to wait, and waitForDisconnected()
            // fails on a socket already unconnected, so the state is tested first. A true result
            // means that the holder closed the connection, not that it raised anything.
            answered = socket.waitForConnected(10000) && socket.write(request) > 0 && socket.waitForBytesWritten(10000)
                && (socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(10000));
        }
        done = true;
    });
    // qWaitFor() keeps handling this thread's events while it polls, which lets the holder accept
    // and answer.
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 20000);
    // Joined before the first check: a failing QVERIFY returns at once, and destroying a thread
    // that is still joinable ends the process.
    later.join();
    QVERIFY(finished);
    QVERIFY(answered);
    // One more pass handles what is still queued, so the row that expects 0 raises does not pass
    // just because a call came late.
    QCoreApplication::processEvents();
    QCOMPARE(raises, expectedRaises);
}

void SingleInstanceLockTest::withoutHolderNobodyIsAsked()
{
    SingleInstanceLock notHolding(QStringLiteral("NoHolder"));
    QVERIFY(!notHolding.listenForLaterStarts([] {}));
    QVERIFY(!notHolding.askHolderToRaise(2000));

    // A holder that ended stops answering, and the next holder listens
    // where the socket of the one before was.
    {
        SingleInstanceLock ended(QStringLiteral("NoHolder"));
        QVERIFY(ended.tryAcquire());
        QVERIFY(ended.listenForLaterStarts([] {}));
    }
    QVERIFY(!notHolding.askHolderToRaise(2000));
    QVERIFY(notHolding.tryAcquire());
    QVERIFY(notHolding.listenForLaterStarts([] {}));
}

CASTWELL_TEST_MAIN(SingleInstanceLockTest)
#include "SingleInstanceLockTest.moc"
