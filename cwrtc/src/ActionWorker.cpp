#include "ActionWorker.h"

#include "Peer.h"
#include "TrackAction.h"

#include <QDebug>

#include <pthread.h>

namespace cwrtc {

ActionWorker *ActionWorker::create(bool joinable)
{
    qDebug() << "joinable: " << joinable;
    auto *worker = new ActionWorker(joinable);
    worker->m_thread = std::thread(&ActionWorker::run, worker);
    return worker;
}

void ActionWorker::destroy(ActionWorker *worker)
{
    if (!worker)
        return;
    worker->stop();
    if (worker->m_joinable)
        delete worker;
}

ActionWorker::ActionWorker(bool joinable)
    : m_joinable(joinable)
{
}

ActionWorker::~ActionWorker()
{
    if (m_thread.joinable())
        m_thread.join();
    deleteQueue();
}

void ActionWorker::setPeer(Peer *peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_peer = peer;
}

void ActionWorker::add(TrackAction *action)
{
    if (!action)
        return;
    qDebug() << "Adding action " << action->type << " for track " << action->track.id();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.append(action);
}

void ActionWorker::wake()
{
    m_wakeRequested = true;
    m_condition.notify_all();
}

void ActionWorker::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        deleteQueue();
    }
    m_condition.notify_all();
}

void ActionWorker::stop()
{
    if (!m_joinable && m_thread.joinable())
        m_thread.detach();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_all();
}

void ActionWorker::deleteQueue()
{
    qDeleteAll(m_queue);
    m_queue.clear();
}

void ActionWorker::run()
{
    pthread_setname_np(pthread_self(), "TrackActions");
    bool running = true;
    while (running) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Only the call's wake-up (or stop) starts a batch, so that a burst of
        // changes stays together. wake does not take the mutex (a batch may
        // hold it), so a wake-up that slips in before the wait is caught by
        // the periodic re-check.
        while (m_running) {
            if (m_wakeRequested.exchange(false) && !m_queue.isEmpty())
                break;
            m_condition.wait_for(lock, std::chrono::milliseconds(50));
        }
        if (m_peer)
            m_peer->applyActions(m_queue);
        deleteQueue();
        running = m_running;
    }
    if (!m_joinable)
        delete this;
}

} // namespace cwrtc
