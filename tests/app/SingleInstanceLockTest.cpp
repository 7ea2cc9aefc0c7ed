#include "SingleInstanceLock.h"

#include "TestMain.h"

#include <memory>

using orvel::SingleInstanceLock;

class SingleInstanceLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondHolderIsRefusedUntilFirstReleases();
    void distinctKeysDoNotInterfere();
    void lockFileLivesInRuntimeFolder();
};

void SingleInstanceLockTest::secondHolderIsRefusedUntilFirstReleases()
{
    auto first = std::make_unique<SingleInstanceLock>(QStringLiteral("LockTest"));
    SingleInstanceLock second(QStringLiteral("LockTest"));

    QVERIFY(first->tryAcquire());
    QVERIFY(first->tryAcquire()); // holding it already counts as success
    QVERIFY(!second.tryAcquire());
    QVERIFY(!second.isHeld());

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
    QCOMPARE(QFileInfo(expected).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

CASTWELL_TEST_MAIN(SingleInstanceLockTest)
#include "SingleInstanceLockTest.moc"
