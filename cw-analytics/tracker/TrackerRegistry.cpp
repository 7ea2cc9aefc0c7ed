#include "tracker/TrackerRegistry.h"

#include "tracker/Emitter.h"
#include "tracker/HttpPoster.h"
#include "tracker/Tracker.h"

#include <stdexcept>

namespace snowplow {

TrackerRegistry &TrackerRegistry::instance()
{
    static TrackerRegistry registry;
    return registry;
}

TrackerRegistry::TrackerRegistry()
{
    // Exit handlers and static destructors run in the reverse order of their
    // registration: with the libraries' handlers registered first, this
    // object's destructor, which stops the sending threads, runs before them.
    HttpPoster::initialiseLibraries();
}

TrackerRegistry::~TrackerRegistry()
{
    // Stop the threads before the trackers go, while the stores they use are
    // still certainly alive (each emitter also holds its store).
    for (const auto &entry : m_trackers)
        entry.second->emitter().stop();
}

bool TrackerRegistry::contains(const std::string &trackerNamespace) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_trackers.count(trackerNamespace) > 0;
}

void TrackerRegistry::add(const std::shared_ptr<Tracker> &tracker)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_trackers.emplace(tracker->trackerNamespace(), tracker).second)
            throw std::runtime_error("Tracker with the namespace already exists.");
        if (!m_default)
            m_default = tracker;
    }
    tracker->emitter().start();
}

std::shared_ptr<Tracker> TrackerRegistry::defaultTracker() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_default;
}

} // namespace snowplow
