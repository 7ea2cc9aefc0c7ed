#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace orvel {

// One background thread running queued jobs one at a time, in the order
// post() took the queue's lock. post() may be called from any thread, also
// from a running job. Two forms differ in how the thread ends:
//  - detached (create(false)): stop() lets the thread go; once the current job
//    has returned, the thread discards the queued jobs and deletes the
//    executor. A job that calls release() on its own executor shuts it down
//    after every earlier job.
//  - joinable (create(true), WorkerExecutorJoinable): its owner calls
//    release(), which stops, joins and deletes it.
// Jobs posted after stop() are discarded without running.
class WorkerExecutor
{
public:
    // threadName names the thread (at most 15 characters are kept), so that
    // log lines say which worker wrote them.
    static WorkerExecutor *create(bool joinable, const char *threadName = "Worker");
    // Stops the executor; the joinable form is also joined and deleted here
    // (never call that from the executor's own thread).
    static void release(WorkerExecutor *executor);

    virtual ~WorkerExecutor();

    void post(std::function<void()> job);

protected:
    WorkerExecutor() = default;

    virtual void run();
    virtual void stop();
    virtual void start();

    // Waits for the next job; false once the executor has been stopped.
    bool takeNextJob(std::function<void()> &job);
    void discardQueuedJobs();
    bool isRunning();

    std::string m_threadName;
    bool m_running = false;
    bool m_stopped = false;
    std::thread m_thread;
    std::deque<std::function<void()>> m_jobs;
    std::condition_variable m_wakeUp;
    std::mutex m_mutex;
};

class WorkerExecutorJoinable : public WorkerExecutor
{
    friend class WorkerExecutor;

protected:
    WorkerExecutorJoinable() = default;

    void run() override;
    void stop() override;
};

} // namespace orvel
