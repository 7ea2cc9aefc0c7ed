/*
 * Feeds a mutex-guarded queue to one worker thread, which sleeps on a condition variable until a
 * task arrives or stop clears m_running.
 */
#include "TaskThread.h"

#include <utility>

TaskThread::TaskThread()
{
    // Started in the body, when the members declared after m_thread (queue, condition variable,
    // mutex) already exist, since run uses them at once.
    m_thread = std::thread(&TaskThread::run, this);
}

TaskThread::~TaskThread()
{
    stop();
}

void TaskThread::post(Task task)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_queue.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void TaskThread::clearQueue()
{
    std::vector<Task> dropped;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        dropped.swap(m_queue);
    }
    // The dropped tasks are destroyed here, outside the lock.
}

void TaskThread::stop()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_running = false;
        m_queue.clear();
    }
    m_wake.notify_all();
    // A thread cannot join itself, so a stop called from within a task detaches instead.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach();
}

void TaskThread::run() noexcept
{
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> locker(m_lock);
            m_wake.wait(locker, [this] { return !m_running || !m_queue.empty(); });
            if (!m_running)
                return;
            task = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
        }
        // Runs with the lock released, so a task may itself call post.
        if (task)
            task();
    }
}
