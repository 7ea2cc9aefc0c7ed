/*
 * Exercises WorkerExecutor, which runs posted jobs one after another on a worker thread, by
 * posting lambdas and checking from the test thread what ran, in which order and where. Jobs
 * report through a Journal, promises and atomics that are locals of the test, so a test waits for
 * its jobs or releases the executor before reading the results. Release is tried both from the
 * test thread and from a job on the worker itself. A DropWitness held by a queued job shows that
 * the job was destroyed, while a separate flag shows that it never ran.
 */
#include "WorkerExecutor.h"

#include "TestMain.h"
#include "WorkerThreadMessages.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

using orvel::WorkerExecutor;

namespace {

// Records the jobs' order and threads from the worker side.
struct Journal
{
    // Guards both vectors, since the worker may still be appending while the test thread takes a
    // snapshot.
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;

    void record(int job)
    {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(job);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, for tests that look while the worker may still be
    // recording.
    std::vector<int> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return order;
    }
};

// Sets its flag when destroyed, so a test sees that a queued job was dropped.
struct DropWitness
{
    explicit DropWitness(std::shared_ptr<std::atomic<bool>> dropped) : m_dropped(std::move(dropped)) {}
    // Runs when the last shared_ptr to the witness goes, thus also after a job that did run; tests
    // therefore check a "ran" flag as well.
    ~DropWitness() { m_dropped->store(true); }
    // Shared with the test, so the flag can still be read once the witness is gone.
    std::shared_ptr<std::atomic<bool>> m_dropped;
};

} // namespace

class WorkerExecutorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the first test, so the routing is in place before any executor
    // is created.
    void initTestCase() { CastwellTest::routeWorkerThreadMessagesToStderr(); }
    void jobsRunInOrderOnOneThread_data();
    void jobsRunInOrderOnOneThread();
    void jobPostedDuringAJobRunsAfterIt();
    void releaseJoinsTheRunningJobAndDropsQueuedOnes();
    void releaseJobEndsDetachedExecutorAfterEarlierJobs();
    void jobsPostedAfterStopAreNotRun();
    void threadCarriesItsName_data();
    void threadCarriesItsName();
};

void WorkerExecutorTest::jobsRunInOrderOnOneThread_data()
{
    QTest::addColumn<bool>("joinable");
    QTest::newRow("joinable") << true;
    QTest::newRow("detached") << false;
}

void WorkerExecutorTest::jobsRunInOrderOnOneThread()
{
    QFETCH(bool, joinable);
    WorkerExecutor *executor = WorkerExecutor::create(joinable);
    Journal journal;
    std::promise<void> done;
    for (int job = 1; job <= 50; ++job)
        executor->post([&journal, job] { journal.record(job); });
    // Posted last, so with jobs run in order its signal means that all 50 records are made.
    executor->post([&done] { done.set_value(); });
    // The time limit turns a stuck worker into a failure instead of a hang.
    QVERIFY(done.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready);
    WorkerExecutor::release(executor);

    std::vector<int> expected(50);
    for (int i = 0; i < 50; ++i)
        expected[i] = i + 1;
    // Read without the lock: the last record came before done was set, and waiting on the future
    // makes it visible here.
    QVERIFY(journal.order == expected);
    for (const auto &thread : journal.threads) {
        QVERIFY(thread == journal.threads.front());
        // Rules out post() running a job directly on the caller's thread.
        QVERIFY(thread != std::this_thread::get_id());
    }
}

void WorkerExecutorTest::jobPostedDuringAJobRunsAfterIt()
{
    WorkerExecutor *executor = WorkerExecutor::create(true);
    Journal journal;
    std::promise<void> done;
    executor->post([&] {
        // Posting from inside a job must only queue: 1 is recorded after this call returns, yet
        // has to come before 3.
        executor->post([&] {
            journal.record(3);
            done.set_value();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        journal.record(1);
    });
    executor->post([&] { journal.record(2); });
    QVERIFY(done.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready);
    WorkerExecutor::release(executor);
    QVERIFY((journal.order == std::vector<int>{1, 2, 3}));
}

void WorkerExecutorTest::releaseJoinsTheRunningJobAndDropsQueuedOnes()
{
    WorkerExecutor *executor = WorkerExecutor::create(true);
    std::promise<void> started;
    std::atomic<bool> finished{false};
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> queuedRan{false};
    executor->post([&] {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        finished = true;
    });
    // Held through a shared_ptr because the lambda is copyable, and a copied witness would set the
    // flag as soon as one copy died.
    auto witness = std::make_shared<DropWitness>(dropped);
    executor->post([&queuedRan, witness] { queuedRan = true; });
    // Leaves the queued job as the sole owner, so the flag can only be set by that job's
    // destruction.
    witness.reset();
    // Without this wait, release could come before the first job has begun, and that job might
    // then be dropped too.
    QVERIFY(started.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready);

    WorkerExecutor::release(executor);
    // True only if release waited out the rest of the 150 ms sleep. The join also keeps the locals
    // captured by reference valid for the job.
    QVERIFY(finished);
    QVERIFY(!queuedRan);
    QVERIFY(dropped->load());
}

void WorkerExecutorTest::releaseJobEndsDetachedExecutorAfterEarlierJobs()
{
    WorkerExecutor *executor = WorkerExecutor::create(false);
    Journal journal;
    for (int job = 1; job <= 3; ++job)
        executor->post([&journal, job] { journal.record(job); });
    executor->post([executor] { WorkerExecutor::release(executor); });
    // The thread frees the executor itself (a leak or a double free shows
    // under the sanitizers and valgrind); here the earlier jobs must all run.
    QTRY_VERIFY_WITH_TIMEOUT(journal.snapshot().size() == 3, 10000);
    QTest::qWait(100);
    QVERIFY((journal.snapshot() == std::vector<int>{1, 2, 3}));
}

void WorkerExecutorTest::jobsPostedAfterStopAreNotRun()
{
    WorkerExecutor *executor = WorkerExecutor::create(false);
    std::atomic<bool> lateRan{false};
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> stopped;
    executor->post([&, executor] {
        WorkerExecutor::release(executor);
        auto witness = std::make_shared<DropWitness>(dropped);
        // The executor is still used after its release, which works here because the call comes
        // from a job on its own thread.
        executor->post([&lateRan, witness] { lateRan = true; });
        witness.reset();
        stopped.set_value();
    });
    QVERIFY(stopped.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready);
    // Gives the late job time to run, if it were wrongly kept, before the flag is read.
    QTest::qWait(100);
    QVERIFY(!lateRan);
    QVERIFY(dropped->load());
}

void WorkerExecutorTest::threadCarriesItsName_data()
{
    QTest::addColumn<bool>("joinable");
    QTest::addColumn<QByteArray>("given"); // empty: none given
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("detached, named") << false << QByteArray("CameraWatch") << QByteArray("CameraWatch");
    QTest::newRow("joinable, named") << true << QByteArray("RecordingWatch") << QByteArray("RecordingWatch");
    QTest::newRow("no name given") << false << QByteArray() << QByteArray("Worker");
    // Linux keeps at most 15 characters and a terminating null: the 20 characters of the given
    // name are cut after "Wa".
    QTest::newRow("too long for the system") << true << QByteArray("PlayoutDeviceWatcher") << QByteArray("PlayoutDeviceWa");
}

void WorkerExecutorTest::threadCarriesItsName()
{
    QFETCH(bool, joinable);
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, expected);
    orvel::WorkerExecutor *executor = given.isEmpty() ? orvel::WorkerExecutor::create(joinable)
                                                      : orvel::WorkerExecutor::create(joinable, given.constData());
    std::promise<QByteArray> name;
    // The name is read inside a job because pthread_self() means the calling thread.
    executor->post([&name] {
        char buffer[16] = {};
        pthread_getname_np(pthread_self(), buffer, sizeof buffer);
        name.set_value(QByteArray(buffer));
    });
    // A promise hands out its future only once, so it is kept for both the wait and the get.
    auto future = name.get_future();
    QCOMPARE(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QCOMPARE(future.get(), expected);
    orvel::WorkerExecutor::release(executor);
}

CASTWELL_TEST_MAIN(WorkerExecutorTest)
#include "WorkerExecutorTest.moc"
