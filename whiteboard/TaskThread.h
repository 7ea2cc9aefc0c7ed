#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One long-lived worker thread that runs posted tasks one at a time, in posting
// order. Not a Qt object: a task that must reach a Qt object does so through a
// queued call of its own. Tasks must not throw.
//
// post and clearQueue may be called from any thread; between acquire and
// release (TaskThreadPool) only the holder posts to a worker.
class TaskThread
{
public:
    using Task = std::function<void()>;

    TaskThread();
    ~TaskThread();
    TaskThread(const TaskThread &) = delete;
    TaskThread &operator=(const TaskThread &) = delete;

    void post(Task task);
    // Drops the tasks still waiting; a task already running finishes.
    void clearQueue();
    // Drops waiting tasks, lets a running task finish and ends the thread.
    void stop();

private:
    void run() noexcept;

    bool m_running = true;
    std::thread m_thread;
    std::vector<Task> m_queue;
    std::condition_variable m_wake;
    std::mutex m_lock;
};
