#pragma once

#include "tracker/SelfDescribingJson.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace snowplow {

class ClientSession;
class Emitter;
class EventStore;

// What the tracker puts into every event it builds.
struct TrackerSettings
{
    std::string trackerNamespace;
    std::string appId;
    std::string platform;
    bool base64 = true; // contexts and event in "cx"/"ue_px" rather than "co"/"ue_pr"
};

// Builds the payload of a self-describing event (type, id, device time,
// tracker version, platform, app id, namespace, contexts with the client
// session last), stores it and wakes the emitter. track() may run on any
// thread while the emitter sends.
class Tracker
{
public:
    Tracker(TrackerSettings settings, std::shared_ptr<EventStore> store, std::shared_ptr<Emitter> emitter,
            std::shared_ptr<ClientSession> session);
    ~Tracker();

    Tracker(const Tracker &) = delete;
    Tracker &operator=(const Tracker &) = delete;

    // Returns the new event's id.
    std::string track(const SelfDescribingJson &event, const std::vector<SelfDescribingJson> &contexts);

    const std::string &trackerNamespace() const { return m_settings.trackerNamespace; }
    Emitter &emitter() const { return *m_emitter; }
    ClientSession &session() const { return *m_session; }

private:
    const TrackerSettings m_settings;
    const std::shared_ptr<EventStore> m_store;
    const std::shared_ptr<Emitter> m_emitter;
    const std::shared_ptr<ClientSession> m_session;
};

} // namespace snowplow
