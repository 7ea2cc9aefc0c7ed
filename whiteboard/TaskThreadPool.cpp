#include "TaskThreadPool.h"

#include "TaskThread.h"

#include <algorithm>

TaskThreadPool *TaskThreadPool::instance()
{
    static TaskThreadPool pool;
    return &pool;
}

TaskThreadPool::TaskThreadPool()
{
    for (int i = 0; i < kInitialWorkers; ++i) {
        auto *worker = new TaskThread;
        m_all.push_back(worker);
        m_idle.push_back(worker);
    }
}

TaskThreadPool::~TaskThreadPool()
{
    // Tasks refer to objects that may be gone by now: drop the waiting ones and
    // wait only for a task that is already running.
    std::vector<TaskThread *> workers;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        workers.swap(m_all);
        m_idle.clear();
    }
    for (TaskThread *worker : workers)
        worker->stop();
    for (TaskThread *worker : workers)
        delete worker;
}

TaskThread *TaskThreadPool::acquire()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_idle.empty()) {
            TaskThread *worker = m_idle.front();
            m_idle.erase(m_idle.begin());
            m_idle.shrink_to_fit();
            return worker;
        }
    }
    auto *worker = new TaskThread;
    std::lock_guard<std::mutex> locker(m_lock);
    m_all.push_back(worker);
    return worker;
}

void TaskThreadPool::release(TaskThread *worker)
{
    if (!worker)
        return;
    std::lock_guard<std::mutex> locker(m_lock);
    // A worker given back twice would be handed to two holders at once.
    if (std::find(m_idle.begin(), m_idle.end(), worker) != m_idle.end())
        return;
    m_idle.push_back(worker);
}

std::vector<TaskThread *> TaskThreadPool::idleWorkers() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_idle;
}
