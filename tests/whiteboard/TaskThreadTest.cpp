/*
 * Checks a worker thread that runs posted tasks one after another, and the shared pool that lends
 * such workers out. Tasks signal through semaphores, and the tests wait on these for at most five
 * seconds, so a task that never runs fails the test instead of hanging it. The pool is one
 * instance for the whole process, so its tests compare against the idle workers they find at the
 * start and give back what they took.
 */
#include "TaskThread.h"
#include "TaskThreadPool.h"

#include "TestMain.h"

#include <QMutex>
#include <QSemaphore>

#include <atomic>
#include <set>
#include <thread>

class TaskThreadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tasksRunInOrderOneAtATime();
    void tasksRunOffTheCallingThread();
    void clearQueueDropsOnlyWaitingTasks();
    void emptyTaskIsSkipped();
    void poolHandsOutDistinctWorkersInRotation();
    void releasingTwiceOrNullLeavesThePoolSound();
    void stopWaitsForTheRunningTaskAndDropsTheRest();
};

void TaskThreadTest::tasksRunInOrderOneAtATime()
{
    TaskThread worker;
    QMutex lock;
    QStringList order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    QSemaphore done;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        // The name is captured by value because the loop variable is gone by the time the task
        // runs.
        worker.post([&, name] {
            // fetch_add() returns the value before the addition, so a task running alone sees 0.
            // If B started while A was still asleep, it would see 1 and set the flag.
            if (running.fetch_add(1) != 0)
                overlapped = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            {
                QMutexLocker locker(&lock);
                order << name;
            }
            running.fetch_sub(1);
            done.release();
        });
    }
    // Each task releases once as its last step, so taking three permits means that all have
    // finished and the list can be read without the lock.
    QVERIFY(done.tryAcquire(3, 5000));
    QCOMPARE(order, QStringList({"A", "B", "C"}));
    QVERIFY(!overlapped);
}

void TaskThreadTest::tasksRunOffTheCallingThread()
{
    TaskThread *worker = TaskThreadPool::instance()->acquire();
    std::thread::id ranOn;
    QSemaphore done;
    worker->post([&] {
        ranOn = std::this_thread::get_id();
        done.release();
    });
    QVERIFY(done.tryAcquire(1, 5000));
    QVERIFY(ranOn != std::this_thread::get_id());
    TaskThreadPool::instance()->release(worker);
}

void TaskThreadTest::clearQueueDropsOnlyWaitingTasks()
{
    TaskThread worker;
    QSemaphore started, proceed, finished;
    std::atomic<int> dropped{0};
    // This task holds the worker until proceed is released, which keeps the three tasks posted
    // next waiting in the queue when it is cleared.
    worker.post([&] {
        started.release();
        proceed.acquire();
        finished.release();
    });
    // Without this wait clearQueue() could drop the blocking task itself before it started.
    QVERIFY(started.tryAcquire(1, 5000));
    for (int i = 0; i < 3; ++i)
        worker.post([&] { ++dropped; });
    worker.clearQueue();
    proceed.release();
    QVERIFY(finished.tryAcquire(1, 5000));

    QSemaphore later;
    // Tasks run in order, so once this one has run, any task that survived the clearing would have
    // run before it. It also shows that the worker still accepts work.
    worker.post([&] { later.release(); });
    QVERIFY(later.tryAcquire(1, 5000));
    QCOMPARE(dropped.load(), 0);
}

void TaskThreadTest::emptyTaskIsSkipped()
{
    TaskThread worker;
    worker.post(TaskThread::Task());
    QSemaphore done;
    worker.post([&] { done.release(); });
    QVERIFY(done.tryAcquire(1, 5000));
}

void TaskThreadTest::poolHandsOutDistinctWorkersInRotation()
{
    TaskThreadPool *pool = TaskThreadPool::instance();
    QCOMPARE(pool->instance(), pool);
    const auto idleBefore = pool->idleWorkers().size();
    QVERIFY(idleBefore >= size_t(TaskThreadPool::kInitialWorkers));

    std::vector<TaskThread *> held;
    // One more than the idle count forces the pool to add a worker: with 4 idle, 5 are taken, and
    // all 5 are idle after their release.
    for (size_t i = 0; i < idleBefore + 1; ++i)
        held.push_back(pool->acquire());
    QCOMPARE(std::set<TaskThread *>(held.begin(), held.end()).size(), held.size());
    QVERIFY(pool->idleWorkers().empty());

    for (TaskThread *worker : held)
        pool->release(worker);
    const auto idle = pool->idleWorkers();
    QCOMPARE(idle.size(), idleBefore + 1);
    // The pool was empty before the releases, so the first worker given back is the first to be
    // handed out again.
    QCOMPARE(pool->acquire(), held.front());
    pool->release(held.front());
}

void TaskThreadTest::releasingTwiceOrNullLeavesThePoolSound()
{
    TaskThreadPool *pool = TaskThreadPool::instance();
    const auto idle = pool->idleWorkers();
    pool->release(nullptr);
    QCOMPARE(pool->idleWorkers(), idle);

    TaskThread *worker = pool->acquire();
    pool->release(worker);
    pool->release(worker);
    // A worker listed twice could be lent to two callers at once. Sizes are compared because the
    // order may have changed when the worker went back.
    QCOMPARE(pool->idleWorkers().size(), idle.size());
}

void TaskThreadTest::stopWaitsForTheRunningTaskAndDropsTheRest()
{
    auto *worker = new TaskThread;
    QSemaphore started;
    std::atomic<bool> finished{false};
    std::atomic<bool> laterRan{false};
    worker->post([&] {
        started.release();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    worker->post([&] { laterRan = true; });
    // The first task must be running before the delete, or it could be dropped along with the
    // second. Its sleep keeps it busy while the destructor waits.
    QVERIFY(started.tryAcquire(1, 5000));
    delete worker; // stops and joins
    QVERIFY(finished);
    QVERIFY(!laterRan);
}

CASTWELL_TEST_MAIN(TaskThreadTest)
#include "TaskThreadTest.moc"
