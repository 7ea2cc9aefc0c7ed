/*
 * Checks how asyncWithTimeout runs a task on an rtc::Thread and what the caller gets back: the
 * task's own result, or the given default when there is no thread or time runs out. Each test gets
 * a fresh thread from init(), so a blocked one cannot affect the next.
 */
#include "AsyncWithTimeout.h"

#include "TestMain.h"

#include <QElapsedTimer>

#include <atomic>

using cwrtc::asyncWithTimeout;

class AsyncWithTimeoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nullThreadGivesDefaultWithoutRunning();
    void resultEqualToDefaultIsTheTasksOwn();
    void runsOnTheTargetThread();
    void busyThreadTimesOutAndTaskNeverRuns();
    void callFromTheTargetThreadRunsAtOnce();

private:
    std::unique_ptr<rtc::Thread> m_thread;
};

void AsyncWithTimeoutTest::init()
{
    m_thread = rtc::Thread::Create();
    QVERIFY(m_thread->Start());
}

void AsyncWithTimeoutTest::cleanup()
{
    m_thread.reset();
}

void AsyncWithTimeoutTest::nullThreadGivesDefaultWithoutRunning()
{
    bool ran = false;
    QTest::ignoreMessage(QtWarningMsg, "asyncWithTimeout with nullptr thread");
    // The task would return 7, so -1 can only be the default.
    QCOMPARE(asyncWithTimeout(nullptr, [&] { ran = true; return 7; }, 5000, -1), -1);
    QVERIFY(!ran);
}

void AsyncWithTimeoutTest::resultEqualToDefaultIsTheTasksOwn()
{
    bool ran = false;
    // Result and default are both -1, so only the flag tells that the task ran.
    QCOMPARE(asyncWithTimeout(m_thread.get(), [&] { ran = true; return -1; }, 5000, -1), -1);
    QVERIFY(ran);
}

void AsyncWithTimeoutTest::runsOnTheTargetThread()
{
    rtc::Thread *target = m_thread.get();
    QVERIFY(asyncWithTimeout(target, [target] { return target->IsCurrent(); }, 5000, false));
    bool done = false;
    // The form without a result. done is read right after, so the call must have waited for the
    // task.
    asyncWithTimeout(m_thread.get(), [&] { done = true; }, 5000);
    QVERIFY(done);
}

// A thread that is stuck must not hold the caller beyond the limit, and the
// late task must not touch the caller's (by then gone) state.
void AsyncWithTimeoutTest::busyThreadTimesOutAndTaskNeverRuns()
{
    std::atomic<bool> release{false};
    m_thread->PostTask([&release] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // Shared and captured by value, so even a task that ran late would write to live memory.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(asyncWithTimeout(m_thread.get(), [ran] { *ran = true; return 1; }, 200, 0), 0);
    // The limit is 200 ms; 10 ms are allowed for timer rounding.
    QVERIFY(timer.elapsed() >= 190);
    QVERIFY(timer.elapsed() < 2000);
    release = true;
    // Flush the thread: the abandoned task has had its turn by now.
    QVERIFY(asyncWithTimeout(m_thread.get(), [] { return true; }, 5000, false));
    QVERIFY(!*ran);
}

void AsyncWithTimeoutTest::callFromTheTargetThreadRunsAtOnce()
{
    rtc::Thread *target = m_thread.get();
    // Waiting for its own thread would block the inner call until its 100 ms ran out and give 0;
    // -1 would mean the outer call failed.
    const int result = asyncWithTimeout(
        target, [target] { return asyncWithTimeout(target, [] { return 42; }, 100, 0); }, 5000, -1);
    QCOMPARE(result, 42);
}

CASTWELL_TEST_MAIN(AsyncWithTimeoutTest)
#include "AsyncWithTimeoutTest.moc"
