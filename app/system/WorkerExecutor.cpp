#include "WorkerExecutor.h"

#include <QtDebug>

#include <pthread.h>

namespace orvel {

WorkerExecutor *WorkerExecutor::create(bool joinable, const char *threadName)
{
    WorkerExecutor *executor = joinable ? new WorkerExecutorJoinable() : new WorkerExecutor();
    // The system keeps 15 characters of a thread name.
    executor->m_threadName = std::string(threadName ? threadName : "Worker").substr(0, 15);
    return executor;
}

void WorkerExecutor::release(WorkerExecutor *executor)
{
    if (!executor)
        return;
    if (auto *joinable = dynamic_cast<WorkerExecutorJoinable *>(executor)) {
        joinable->stop();
        if (joinable->m_thread.joinable())
            joinable->m_thread.join();
        delete joinable;
        return;
    }
    bool started = false;
    {
        std::lock_guard<std::mutex> lock(executor->m_mutex);
        started = executor->m_thread.joinable();
    }
    // A detached executor that never ran has no thread to free it.
    if (!started) {
        delete executor;
        return;
    }
    executor->stop();
}

WorkerExecutor::~WorkerExecutor() = default;

void WorkerExecutor::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
    }
    start();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_jobs.push_back(std::move(job));
        m_wakeUp.notify_one();
    }
}

void WorkerExecutor::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running || m_stopped)
        return;
    m_running = true;
    m_thread = std::thread([this, name = m_threadName] {
        // Named before the first job, so its first log line carries the name.
        pthread_setname_np(pthread_self(), name.c_str());
        run();
    });
}

bool WorkerExecutor::isRunning()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

bool WorkerExecutor::takeNextJob(std::function<void()> &job)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wakeUp.wait(lock, [this] { return !m_running || !m_jobs.empty(); });
    if (!m_running)
        return false;
    job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return true;
}

void WorkerExecutor::discardQueuedJobs()
{
    std::deque<std::function<void()>> discarded;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        discarded.swap(m_jobs);
    }
}

void WorkerExecutor::run()
{
    std::function<void()> job;
    while (takeNextJob(job)) {
        // A stop that came while the job waited to run skips it.
        if (isRunning())
            job();
        job = nullptr;
    }
    discardQueuedJobs();
    qDebug() << Q_FUNC_INFO << "Stopping Worker";
    delete this;
}

void WorkerExecutor::stop()
{
    // The thread frees the executor once it sees the cleared flag; nobody
    // joins it. The wake-up is sent under the lock: once the lock is released
    // the thread may already have deleted this executor.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_running = false;
    if (m_thread.joinable())
        m_thread.detach();
    m_wakeUp.notify_one();
}

void WorkerExecutorJoinable::run()
{
    std::function<void()> job;
    while (takeNextJob(job)) {
        job();
        job = nullptr;
    }
    discardQueuedJobs();
    qDebug() << Q_FUNC_INFO << "Stopping Worker";
}

void WorkerExecutorJoinable::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_running = false;
    m_wakeUp.notify_one();
}

} // namespace orvel
