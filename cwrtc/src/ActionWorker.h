#pragma once

#include <QList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace cwrtc {

class Peer;
struct TrackAction;

// Collects a call's track actions and hands each burst to the peer as one
// batch on its own thread, so that one offer covers the whole burst. add,
// clear and stop run on the main thread; the batch runs on the worker thread
// with the mutex held, so requests made meanwhile wait for the hand-over.
class ActionWorker
{
public:
    static ActionWorker *create(bool joinable);
    // A joinable worker is stopped and joined; a detached one deletes itself
    // when its loop ends.
    static void destroy(ActionWorker *worker);

    void setPeer(Peer *peer);
    // Takes ownership; does not wake the loop (the call's timer does).
    void add(TrackAction *action);
    void wake();
    void clear();
    void stop();

    ActionWorker(const ActionWorker &) = delete;
    ActionWorker &operator=(const ActionWorker &) = delete;

private:
    explicit ActionWorker(bool joinable);
    ~ActionWorker();

    void run();
    void deleteQueue();

    bool m_running = true;
    std::atomic<bool> m_wakeRequested{false};
    std::thread m_thread;
    QList<TrackAction *> m_queue;
    std::condition_variable m_condition;
    std::mutex m_mutex;
    const bool m_joinable;
    Peer *m_peer = nullptr;
};

} // namespace cwrtc
