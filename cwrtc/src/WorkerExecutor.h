#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cwrtc {

// The media engine's task thread: runs posted tasks one at a time, in posting
// order. post, flush and stop may be called from any thread. A stopped
// executor still runs what was posted before the stop (unless flushed).
// A joinable executor is joined by destroy; a detached one deletes itself
// when its loop ends, so the caller must not touch it after destroy.
class WorkerExecutor
{
public:
    using Task = std::function<void()>;

    static WorkerExecutor *create(bool joinable);
    static void destroy(WorkerExecutor *executor);

    void post(Task task);
    // Drops every queued task without running it.
    void flush();
    void stop();

    WorkerExecutor(const WorkerExecutor &) = delete;
    WorkerExecutor &operator=(const WorkerExecutor &) = delete;

private:
    explicit WorkerExecutor(bool joinable);
    ~WorkerExecutor();

    void run();

    bool m_running = true;
    std::thread m_thread;
    std::deque<Task> m_tasks;
    std::condition_variable m_condition;
    std::mutex m_mutex;
    const bool m_joinable;
};

} // namespace cwrtc
