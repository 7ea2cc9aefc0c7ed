#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace snowplow {

class Tracker;

// The process-wide trackers by namespace; the first one becomes the default.
// Destroyed at process exit, which stops each tracker's emitter thread (an
// in-flight request is aborted within about a second; its events stay
// stored). It is destroyed before the exit handlers of libcurl and OpenSSL
// run, so no thread is inside a request when they free its state.
// Thread-safe.
class TrackerRegistry
{
public:
    static TrackerRegistry &instance();

    bool contains(const std::string &trackerNamespace) const;
    // Registers the tracker and starts its emitter. Throws std::runtime_error
    // "Tracker with the namespace already exists." for a namespace in use.
    void add(const std::shared_ptr<Tracker> &tracker);
    // Null before the first tracker exists.
    std::shared_ptr<Tracker> defaultTracker() const;

private:
    TrackerRegistry();
    ~TrackerRegistry();

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Tracker>> m_trackers;
    std::shared_ptr<Tracker> m_default;
};

} // namespace snowplow
