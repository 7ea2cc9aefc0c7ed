#include "WorkerExecutor.h"

#include <QDebug>

#include <pthread.h>

namespace cwrtc {

WorkerExecutor *WorkerExecutor::create(bool joinable)
{
    auto *executor = new WorkerExecutor(joinable);
    executor->m_thread = std::thread(&WorkerExecutor::run, executor);
    return executor;
}

void WorkerExecutor::destroy(WorkerExecutor *executor)
{
    if (!executor) {
        qDebug() << "No worker executor available";
        return;
    }
    const bool joinable = executor->m_joinable;
    executor->stop();
    if (joinable)
        delete executor;
}

WorkerExecutor::WorkerExecutor(bool joinable)
    : m_joinable(joinable)
{
}

WorkerExecutor::~WorkerExecutor()
{
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerExecutor::post(Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_condition.notify_all();
}

void WorkerExecutor::flush()
{
    std::deque<Task> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_tasks);
    }
    m_condition.notify_all();
    // Dropped tasks are destroyed outside the lock: what they hold may
    // take locks of its own.
}

void WorkerExecutor::stop()
{
    // A detached thread owns the executor from here on.
    if (!m_joinable)
        m_thread.detach();
    // Notified under the lock: once it is released, a detached thread may
    // end and delete the executor.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    m_condition.notify_all();
}

void WorkerExecutor::run()
{
    pthread_setname_np(pthread_self(), "DataChannelTask");
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_condition.wait(lock, [this] { return !m_running || !m_tasks.empty(); });
            if (m_tasks.empty())
                break;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
    if (!m_joinable)
        delete this;
}

} // namespace cwrtc
