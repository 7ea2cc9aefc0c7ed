#pragma once

#include <mutex>
#include <vector>

class TaskThread;

// Process-wide store of idle task workers. Five start on first use; acquire
// makes a new one when none is idle, and a released worker joins the idle list,
// so the pool grows to the largest number held at once. Idle workers are handed
// out in rotation (front taken, back appended). At process exit every worker
// the pool made is stopped and joined.
//
// Thread-safe.
class TaskThreadPool
{
public:
    static constexpr int kInitialWorkers = 5;

    static TaskThreadPool *instance();

    // Never null. The caller holds the worker until it calls release.
    TaskThread *acquire();
    // Gives a worker back; null is ignored.
    void release(TaskThread *worker);

    // For tests: the idle workers, oldest first.
    std::vector<TaskThread *> idleWorkers() const;

private:
    TaskThreadPool();
    ~TaskThreadPool();

    mutable std::mutex m_lock;
    std::vector<TaskThread *> m_idle;
    std::vector<TaskThread *> m_all;
};
